#include "forms/AboutF.h"

#include "appearance/FontScale.h"
#include "appearance/Fonts.h"
#include "appearance/ProgramIcon.h"
#include "appearance/SvgModule.h"
#include "controls/HyperlinkLabel.h"
#include "desktop/Application.h"
#include "desktop/Handlers.h"
#include "desktop/ScreenCentre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <initializer_list>

TFormAbout* FormAbout = nullptr;

namespace {

const char* const InformationText =
    "Zodiacal Orvanel lists the time-lord periods of zodiacal releasing: the major "
    "periods of the signs in years and their sub periods in months, from the sign and "
    "the moment you choose, and for any sub period its third and fourth level periods "
    "with date and time of day. The bond is loosed after the twelfth period of the sub "
    "periods and of the third and fourth levels; among the major periods only when "
    "\"Loose Bond In Major:\" is set to \"Always\".\n\n"
    "The periods of the signs follow the Anthology of Vettius Valens, books 2 to 6. "
    "The three year types let you follow your own reading of them: the 365.25 day "
    "year, or the 360 day year with 30 or 27 years for Capricorn.\n\n"
    "With thanks to the translators and teachers who have brought Valens' releasing "
    "back into use.\n\n"
    "Questions, corrections and reports of errors are welcome at " ORVANEL_SUPPORT_MAIL
    ". The help pages (Help, Contents) explain every control and how the periods are "
    "counted.\n\n"
    "Free software under the GNU Affero General Public License, version 3 or later "
    "(AGPL-3.0-or-later); the chart uses the Swiss Ephemeris.\n"
    "The atlas of birth places is GeoNames' (geonames.org), under CC BY 4.0.";

constexpr int DesignedWidth = 499;
constexpr int DesignedHeight = 389;
constexpr int MemoTop = 252;
constexpr QSize AboutPictureSize(330, 234);
// Room kept between a caption and the window's right edge.
constexpr int RightMargin = 8;

} // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("FormAbout");
    setWindowTitle("About Zodiacal Orvanel 1.11");
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PixelFont("MS Sans Serif", 11));

    CreateImages();
    CreateButton();
    CreateLinks();
    CreateMemo();
    FitWidth();
}

void TFormAbout::CreateImages() {
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    // The pictures are drawn when the window is first shown, not at start-up.
    Image2->setGeometry(QRect(Scaled(QPoint(8, 8)), Scaled(AboutPictureSize)));
    Image2->setAccessibleName("Zodiac wheel");
    Image2->setAccessibleDescription(
        "The twelve signs of the zodiac in a ring around the sun, on a night sky.");

    Label1 = new QLabel("Zodiacal Orvanel 32 bit", this);
    Label1->setObjectName("Label1");
    Label1->move(Scaled(QPoint(352, 8)));
    Label1->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(QRect(Scaled(QPoint(448, 56)), Scaled(QSize(32, 32))));
    Image1->setAccessibleName("Program icon");
}

void TFormAbout::DrawPictures() {
    Image2->setPixmap(SvgModule().Picture(":/images/about.svg", Scaled(AboutPictureSize)));
    Image1->setPixmap(ProgramIcon().pixmap(Scaled(QSize(32, 32))));
}

void TFormAbout::CreateButton() {
    BtnOK = new QPushButton("&OK", this);
    BtnOK->setObjectName("BtnOK");
    BtnOK->setGeometry(QRect(Scaled(QPoint(352, 56)), Scaled(QSize(75, 33))));
    BtnOK->setDefault(true);
    ConnectHandler(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
}

void TFormAbout::CreateLinks() {
    // Caption first: a target set after a caption of its own leaves it as it is,
    // so each caption is written and measured once.
    HyperlinkLabel1 = new THyperlinkLabel(this);
    HyperlinkLabel1->setObjectName("HyperlinkLabel1");
    HyperlinkLabel1->move(Scaled(QPoint(352, 152)));
    HyperlinkLabel1->SetCaption("Zodiacal releasing");
    HyperlinkLabel1->SetURL(ORVANEL_WEB_SITE);

    HyperlinkLabel2 = new THyperlinkLabel(this);
    HyperlinkLabel2->setObjectName("HyperlinkLabel2");
    HyperlinkLabel2->move(Scaled(QPoint(352, 168)));
    HyperlinkLabel2->SetCaption(ORVANEL_SUPPORT_MAIL);
    HyperlinkLabel2->SetURL("mailto:" ORVANEL_SUPPORT_MAIL);
}

void TFormAbout::CreateMemo() {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setAccessibleName("Information");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The lines wrap, so there is never anything to scroll to sideways.
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    // Its text and ground are the palette's (white in the usual light palette), so
    // a dark desktop shows light text on a dark ground.
    Memo1->setPlainText(InformationText);
    Memo1->installEventFilter(this);
}

void TFormAbout::FitWidth() {
    // The substitute for the designed font can be wider: rather than cut a
    // caption off, the window grows by what it needs.
    int width = Scaled(DesignedWidth);
    const std::initializer_list<const QWidget*> captions = {Label1, HyperlinkLabel1,
                                                            HyperlinkLabel2};
    for (const QWidget* caption : captions) {
        width = qMax(width, caption->geometry().right() + 1 + RightMargin);
    }
    const int height = Scaled(DesignedHeight);
    setFixedSize(width, height);
    // The information text fills the bottom edge over the full width.
    Memo1->setGeometry(0, Scaled(MemoTop), width, height - Scaled(MemoTop));
}

void TFormAbout::ShowForm() {
    if (!isVisible()) {
        if (!FCentred) {
            DrawPictures();
            CentreOnScreen(this);
            FCentred = true;
        }
        BtnOK->setFocus();
        show();
    }
    raise();
    activateWindow();
}

void TFormAbout::BtnOKClick() {
    hide();
    QWidget* mainForm = Application != nullptr ? Application->MainForm() : nullptr;
    if (mainForm != nullptr) {
        mainForm->show();
        mainForm->raise();
        mainForm->activateWindow();
    }
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
