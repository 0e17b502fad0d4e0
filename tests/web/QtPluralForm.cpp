// The form that Qt's own translator takes from a compiled catalog for a text
// with a count, a line for each count, for the page tests to check the page's
// choice of plural form against:
//   korvellin_qt_plural_form CATALOG.qm CONTEXT SOURCE COUNT...

#include <QString>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 2;
    QTranslator translator;
    if (!translator.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot be loaded\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int count = QString::fromLocal8Bit(argv[i]).toInt();
        const QString form = translator.translate(argv[2], argv[3], nullptr, count);
        std::printf("%s\n", form.toUtf8().constData());
    }
    return 0;
}
