/*
 * Takes the program from its arguments to Qt's event loop. The arguments are read twice: first for
 * help and version alone, then, once Qt has removed its own options, for errors in what remains.
 * Operands are held back from Qt and joined on again for both readings, so "-- x" ends with status
 * 2 before the form is built.
 */
#include "ui/start/ApplicationSetup.h"
#include "ui/start/CommandLine.h"
#include "ui/start/Translations.h"
#include "ui/start/WindowSystemCheck.h"
#include "ui/windows/TForm1.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int BadUsage = 2;

// The arguments Qt reads, kept alive for as long as the application object uses them.
class QtArguments {
public:
    QtArguments(const char* program, const QStringList& arguments)
    {
        texts_.emplace_back(program);
        for (const QString& argument : arguments)
            texts_.push_back(argument.toLocal8Bit().toStdString());
        // Pointers are taken only once texts_ is complete: a growing vector moves its strings, and
        // a short string's characters move with it.
        for (std::string& text : texts_)
            pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
        // The closing null is not counted: one option gives a count of 2 and three pointers.
        count_ = static_cast<int>(texts_.size());
    }

    // A reference, because Qt lowers the count as it takes its options out.
    int& count() { return count_; }
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

QStringList argumentsAfterProgram(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace korvellin::ui;
    const ArgumentParts given = splitAtOperands(argumentsAfterProgram(argc, argv));
    const QStringList options = inQtSpelling(given.options);
    // Answered before Qt starts, which needs a display.
    const CommandLine early = readCommandLine(options + given.operands);
    if (early.help) {
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return EXIT_SUCCESS;
    }
    if (early.version) {
        std::puts("korvellin " KORVELLIN_VERSION);
        return EXIT_SUCCESS;
    }

    // Declared before the application object, so that it is destroyed after it.
    QtArguments qtArguments(argv[0], options);
    const auto application =
        startApplication(qtArguments.count(), qtArguments.values(), platformRequest(options));
    // What Qt did not take for itself is not the program's either.
    if (const QString error =
            readCommandLine(QApplication::arguments().mid(1) + given.operands).error;
        !error.isEmpty()) {
        std::fprintf(stderr, "korvellin: %s\nTry 'korvellin --help' for more information.\n",
                     qPrintable(error));
        return BadUsage;
    }
    installTranslations();
    setUpApplication();
    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
