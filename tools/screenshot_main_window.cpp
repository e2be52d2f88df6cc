// The program's main window with a listing, as a picture for the software
// centres: the real start-up, a fixed start moment, "&List Orvanel" clicked, and
// the window drawn into the PNG file named by the one argument.
//
// usage: screenshot_main_window OUTPUT.png   (any Qt platform; offscreen works)

#include "app/Startup.h"
#include "forms/ZodiacF.h"
#include "desktop/Application.h"
#include "controls/SpinEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

// A start moment that lists every sign: 1 January 2000 at noon, twelve majors.
void EnterTheExample(TFormZodiac& form) {
    form.SpinEditYear->SetValue(2000);
    form.ComboBoxMonth->setCurrentIndex(0);
    form.SpinEditDay->SetValue(1);
    form.EditTime->setText("12:00:00");
    form.SpinEditNumMajPeriods->SetValue(12);
    form.EditName->setText("Example");
    form.BtnShowJulian->click();
    form.BtnCalculateOrvanel->click();
}

} // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    StartProgram(application);
    int result = 1;
    QTimer::singleShot(0, [&] {
        EnterTheExample(*FormZodiac);
        result = FormZodiac->grab().save(output, "PNG") ? 0 : 1;
        application.Terminate();
    });
    application.Run();
    return result;
}
