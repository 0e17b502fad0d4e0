#include "ApplicationSetup.h"
#include "TForm1.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool environmentNames(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display Qt aborts with a core dump; say so plainly instead.
    if (!environmentNames("DISPLAY") && !environmentNames("WAYLAND_DISPLAY") &&
        !environmentNames("QT_QPA_PLATFORM")) {
        std::fputs("korvellin: no display to show the window on (DISPLAY and WAYLAND_DISPLAY "
                   "are unset)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    korvellin::ui::installTranslations();
    korvellin::ui::setUpApplication();
    korvellin::ui::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
