#include "app/Startup.h"

#include "forms/AboutF.h"
#include "forms/Level3F.h"
#include "forms/ZodiacF.h"
#include "platform/Application.h"

void StartProgram(TApplication& application) {
    application.SetTitle("Zodiacal Orvanel 1.1");
    application.SetHelpFile("C:\\Orvanel32\\Orvanel.hlp");
    application.CreateForm(FormZodiac);
    application.CreateForm(FormAbout);
    application.CreateForm(FormLevel3);
}
