#pragma once
// The help window's find bar: a text field with Previous and Next. Typing finds
// the text from the start of the current match; Enter finds the next, Shift+Enter
// the previous, each search wrapping round the page. Escape hides the bar and
// hands the focus back to the page.

#include <QTextDocument>
#include <QWidget>

class QLineEdit;
class QTextBrowser;

class THelpFindBar : public QWidget {
    Q_OBJECT
public:
    THelpFindBar(QTextBrowser* page, QWidget* parent);

    // Shows the bar with its text selected, the focus in it.
    void Open();
    // Finds the text after (or, backward, before) the current match; true when found.
    bool FindNext(QTextDocument::FindFlags direction = {});
    QLineEdit* Field() const { return FField; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindFromMatchStart();
    void ShowFound(bool found);

    QTextBrowser* FPage;
    QLineEdit* FField;
};
