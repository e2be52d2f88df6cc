#include "help/HelpFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

THelpFindBar::THelpFindBar(QTextBrowser* page, QWidget* parent)
    : QWidget(parent), FPage(page), FField(new QLineEdit(this)) {
    setObjectName("HelpFindBar");
    FField->setObjectName("HelpFindText");
    FField->setClearButtonEnabled(true);
    auto* label = new QLabel("Fi&nd:", this);
    label->setBuddy(FField);
    auto* previous = new QPushButton("&Previous", this);
    previous->setObjectName("HelpFindPrevious");
    auto* next = new QPushButton("N&ext", this);
    next->setObjectName("HelpFindNext");
    for (QPushButton* button : {previous, next}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(label);
    row->addWidget(FField, 1);
    row->addWidget(previous);
    row->addWidget(next);
    connect(FField, &QLineEdit::textEdited, this, &THelpFindBar::FindFromMatchStart);
    connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(previous, &QPushButton::clicked, this,
            [this] { FindNext(QTextDocument::FindBackward); });
    FField->installEventFilter(this);
    hide();
}

void THelpFindBar::Open() {
    show();
    FField->setFocus(Qt::ShortcutFocusReason);
    FField->selectAll();
}

void THelpFindBar::FindFromMatchStart() {
    // Typing extends the match in place instead of moving past it.
    QTextCursor cursor = FPage->textCursor();
    cursor.setPosition(cursor.selectionStart());
    FPage->setTextCursor(cursor);
    FindNext();
}

bool THelpFindBar::FindNext(QTextDocument::FindFlags flags) {
    const QString text = FField->text();
    if (text.isEmpty()) {
        ShowFound(true);
        return false;
    }
    bool found = FPage->find(text, flags);
    if (!found) {
        // Round the page: from its other end once more.
        const QTextCursor kept = FPage->textCursor();
        QTextCursor wrapped = kept;
        wrapped.movePosition((flags & QTextDocument::FindBackward) ? QTextCursor::End
                                                                   : QTextCursor::Start);
        FPage->setTextCursor(wrapped);
        found = FPage->find(text, flags);
        if (!found) {
            FPage->setTextCursor(kept);
        }
    }
    ShowFound(found);
    return found;
}

void THelpFindBar::ShowFound(bool found) {
    // A text that is not on the page shows in the palette's own warning colours:
    // the selection's, which keep their contrast in light and dark palettes.
    FField->setPalette(QPalette());
    if (!found) {
        QPalette missing = FField->palette();
        missing.setColor(QPalette::Base, missing.color(QPalette::Highlight));
        missing.setColor(QPalette::Text, missing.color(QPalette::HighlightedText));
        FField->setPalette(missing);
    }
}

bool THelpFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FField || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        FindNext((key->modifiers() & Qt::ShiftModifier) ? QTextDocument::FindBackward
                                                        : QTextDocument::FindFlags());
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        hide();
        FPage->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
