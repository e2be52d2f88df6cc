// A word looked for by its rarest byte is found exactly where a plain search finds
// it, whichever of its bytes is looked for first: at a text's start and end, as
// the whole text, past earlier bytes like the one looked for, and never in a text
// shorter than itself. The sample of how common each byte is spans all the texts.

#include "collection/WordFinder.h"

#include <QtTest>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> Texts = {
    "",
    "a",
    "1985-06-01",
    "--1985--0",
    "doe 12, jane\nclient since 2013.",
    "aaaa-aaab",
    "m\xC3\xBCller, j\xC3\xBCrgen",
};

// Every word within the texts, and each of them with one byte changed, or a byte
// more before or after: most of those lie in no text.
std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (const std::string& text : Texts) {
        for (size_t start = 0; start < text.size(); ++start) {
            for (size_t size = 1; start + size <= text.size(); ++size) {
                const std::string word = text.substr(start, size);
                words.push_back(word);
                words.push_back("-" + word);
                words.push_back(word + "a");
                for (size_t at = 0; at < size; ++at) {
                    std::string changed = word;
                    changed[at] = changed[at] == 'x' ? 'y' : 'x';
                    words.push_back(changed);
                }
            }
        }
    }
    return words;
}

// Counts that make the byte at index rare of word's bytes.
TByteCounts RareAt(const std::string& word, size_t index) {
    TByteCounts counts;
    counts.fill(100);
    counts[static_cast<unsigned char>(word[index])] = 0;
    return counts;
}

} // namespace

class TestWordFinder : public QObject {
    Q_OBJECT

private slots:
    void findsWhatAPlainSearchFindsWhicheverByteIsRare() {
        int found = 0;
        for (const std::string& word : Words()) {
            for (size_t rare = 0; rare < word.size(); ++rare) {
                const TWordFinder finder(word, RareAt(word, rare));
                for (const std::string& text : Texts) {
                    const bool plain = text.find(word) != std::string::npos;
                    found += plain ? 1 : 0;
                    if (finder.In(text) != plain) {
                        QFAIL(qPrintable(
                            QString("\"%1\" in \"%2\", rare byte %3: %4")
                                .arg(QString::fromStdString(word), QString::fromStdString(text))
                                .arg(rare)
                                .arg(plain ? "not found" : "found")));
                    }
                }
            }
        }
        // Both answers were asked for, many times.
        QVERIFY(found > 1000);
    }

    void theSampleSpansEveryText() {
        // Long enough to be sampled, not counted whole: a byte only in its last
        // part is still seen, and the common byte outnumbers the rare.
        std::string texts(400000, 'a');
        for (size_t at = texts.size() / 2; at < texts.size(); at += 100) {
            texts[at] = '-';
        }
        const TByteCounts counts = SampledByteCounts(texts);
        QVERIFY(counts['-'] > 0);
        QVERIFY(counts['a'] > 10 * counts['-']);
        QCOMPARE(counts['b'], uint32_t{0});
        // A short text is counted whole.
        QCOMPARE(SampledByteCounts("1985-06")['5'], uint32_t{1});
    }
};

QTEST_GUILESS_MAIN(TestWordFinder)
#include "test_word_finder.moc"
