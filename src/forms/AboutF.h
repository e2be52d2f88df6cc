#pragma once
// The about window: program name and version, a picture, the program icon, two
// links (web site, mail) and an information text; OK returns to the main window.
// One instance, FormAbout, created hidden at start-up; hidden and shown, never
// re-created, and never modal. Its client area is 499 x 389 pixels, wider only
// when a caption in the substituted font needs more room.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class THyperlinkLabel;

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // Shows the window without waiting for it, or brings it to the front when it
    // is shown already; the focus starts on BtnOK.
    void ShowForm();
    // Hides the window and brings the main window to the front.
    void BtnOKClick();

    QLabel* Image2;
    QLabel* Label1;
    QPushButton* BtnOK;
    QLabel* Image1;
    THyperlinkLabel* HyperlinkLabel1;
    THyperlinkLabel* HyperlinkLabel2;
    QPlainTextEdit* Memo1;

protected:
    // Escape does nothing: the window has no cancel button; the close box hides.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab stays with Memo1 while it has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateImages();
    void DrawPictures();
    void CreateButton();
    void CreateLinks();
    void CreateMemo();
    void FitWidth();

    bool FCentred = false;
};

extern TFormAbout* FormAbout;
