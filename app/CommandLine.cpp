/*
 * Turns the program's arguments into a CommandLine: an action, the text to print, the --no-window
 * flag and the school folder. The arguments come in as bytes and are decoded for
 * QCommandLineParser, which checks the options and builds the help. The --school value is then
 * taken again from the raw bytes by schoolValuesOf, so a folder name that is not valid in the
 * locale's encoding still reaches stat and chdir unchanged. Positional arguments fail first, then
 * help wins over version, and both return before any school check.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace tavren {

namespace {

// The program's description in the help text, printed between the usage line and the option list.
QString description() {
    return QStringLiteral(
        "Okulun zillerini haftalık zil çizelgesine göre saniyesi saniyesine çalar.\n"
        "\n"
        "Program zil kaydı dışında her şeyi okul klasöründe tutar: zil çizelgeleri\n"
        "(txtler/pazartesi.txt … txtler/pazar.txt), elle çalınan ziller (zil1.mp3, zil2.mp3,\n"
        "zil3.mp3), anonslar (anonslar/), günün yazıları (yevm/1.rtf … yevm/31.rtf), pencere\n"
        "renkleri (renk1.txt, renk2.txt) ve, varsa, zil çalınmayacak tatil günleri\n"
        "(tatiller.txt). Okul klasörü --school ile verilir; verilmezse programın başlatıldığı\n"
        "klasördür.\n"
        "\n"
        "Zil kaydı: çalan her zil, el zili, anons ve \"Durdur\", gösterilen her hata, her\n"
        "başlangıç ve bitiş tarih ve saatiyle günlük bir dosyaya yazılır:\n"
        "$XDG_STATE_HOME/tavren/YYYY-AA-GG.log; XDG_STATE_HOME tanımlı değilse (ya da mutlak\n"
        "bir yol değilse) ~/.local/state/tavren/YYYY-AA-GG.log. 400 günden eski dosyalar\n"
        "başlangıçta silinir. Kayıt, pencerede Ctrl+K ile ya da bildirim alanı menüsündeki\n"
        "\"Zil Kaydı…\" ile görülür.\n"
        "\n"
        "Ziller ve hatalar standart hata çıkışına (stderr) da tarihli birer satır olarak\n"
        "yazılır: ziller \"tavren.bell:\", hatalar \"tavren.error:\" ile başlar. systemd "
        "kullanıcı\n"
        "hizmeti olarak çalışırken bu satırlar \"journalctl --user -u tavren\" ile okunur.\n"
        "\n"
        "Pencere olmadan (--no-window) program, masaüstü olmayan bir bilgisayarda da zilleri\n"
        "çalar: örneğin açılışta başlayan tavren-headless.service kullanıcı hizmetiyle.\n"
        "\n"
        "Çıkış durumu: 0 program kapatıldı, SIGTERM, SIGHUP ya da SIGINT ile sonlandırıldı\n"
        "ya da zaten çalışıyordu; 1 pencere olmadan başlatılan klasör bir okul klasörüne\n"
        "benzemiyor; 2 komut satırı ya da okul klasörü geçersiz (pencere açılmadı).");
}

// A Fail result whose text is the message behind the program's name: failure("x") gives "Tavren:
// x"; every other field keeps its default.
CommandLine failure(const QString& message) {
    CommandLine line;
    line.action = CommandLine::Action::Fail;
    line.text = QStringLiteral("Tavren: %1").arg(message);
    return line;
}

// The values of --school in the bytes they were given, in their order, read as the parser reads
// them: "--school DIR" and "--school=DIR", up to a "--" that ends the options.
QList<QByteArray> schoolValuesOf(const QList<QByteArray>& arguments) {
    // Only the exact long spelling is matched, the same spelling the parser accepts for this
    // option.
    const QByteArray option("--school");
    QList<QByteArray> values;
    // Index 0 is the program's path and is skipped; a bare --school as the last argument takes no
    // value here, a case the parser has already refused as a missing value.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments.at(i);
        if (argument == "--")
            break;
        // For example {"tavren", "--school", "a", "--school=b"} gives {"a", "b"}, and "--school="
        // gives one empty value.
        if (argument == option && i + 1 < arguments.size())
            values.append(arguments.at(++i));
        else if (argument.startsWith(option + '='))
            values.append(argument.mid(option.size() + 1));
    }
    return values;
}

} // namespace

// Encodes each text as QFile encodes file names and goes through the byte overload, so both
// overloads share one path.
CommandLine parseCommandLine(const QStringList& arguments) {
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.append(QFile::encodeName(argument));
    return parseCommandLine(bytes);
}

CommandLine parseCommandLine(const QList<QByteArray>& arguments) {
    // The parser reads text; what the school folder is called is taken from the bytes.
    QStringList texts;
    // Bytes that are invalid in the locale's file-name encoding decode with replacement characters
    // and would not name the same folder when encoded back.
    for (const QByteArray& argument : arguments)
        texts.append(QFile::decodeName(argument));
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    // Own help and version options rather than Qt's, which would also offer --help-all with
    // Qt's own options, and those are not accepted here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Bu yardımı gösterir."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Sürümü gösterir."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption school(
        QStringLiteral("school"),
        QStringLiteral("Okul klasörü: program bu klasörde, orada başlatılmış gibi çalışır."),
        QStringLiteral("KLASÖR"));
    parser.addOption(school);
    const QCommandLineOption noWindow(
        QStringLiteral("no-window"),
        QStringLiteral("Pencere, bildirim simgesi ve ekran olmadan çalışır: zilleri çalar, "
                       "tatillere uyar, zil kaydını tutar; hatalar standart hata çıkışına ve "
                       "kayda yazılır. SIGTERM, SIGHUP ya da SIGINT ile biter."));
    parser.addOption(noWindow);

    // parse, not process: errors come back as text instead of ending the process, and any unknown
    // option fails here.
    if (!parser.parse(texts))
        return failure(parser.errorText());
    // Checked before help and version, so "--help extra" fails as well.
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("Beklenmeyen bağımsız değişken: \"%1\". Okul klasörü "
                                      "--school ile verilir.")
                           .arg(parser.positionalArguments().constFirst()));

    CommandLine line;
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.text = QStringLiteral("Tavren " TAVREN_VERSION "\n");
        return line;
    }
    line.withoutWindow = parser.isSet(noWindow);
    if (parser.isSet(school)) {
        const QStringList given = parser.values(school);
        // values lists every occurrence: "--school a --school b" fails naming "a", "b".
        if (given.size() > 1)
            return failure(QStringLiteral("--school birden çok kez verilmiş: \"%1\". Okul "
                                          "klasörü bir kez verilir.")
                               .arg(given.join(QStringLiteral("\", \""))));
        // Should the two readings of the command line ever differ, the parser's text stands.
        const QList<QByteArray> bytes = schoolValuesOf(arguments);
        // The raw bytes are used only when that reading also found exactly one value; otherwise
        // the parser's text is encoded back to bytes.
        const QByteArray path =
            bytes.size() == 1 ? bytes.constFirst() : QFile::encodeName(given.constFirst());
        const QString dir = QFile::decodeName(path);
        // stat follows links, so a link to a folder is accepted; an empty "--school=" fails as not
        // found without calling stat.
        struct stat info {};
        if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
            return failure(QStringLiteral("Okul klasörü bulunamadı: \"%1\"").arg(dir));
        if (!S_ISDIR(info.st_mode))
            return failure(QStringLiteral("Okul klasörü bir klasör değil: \"%1\"").arg(dir));
        line.schoolPath = path;
        // Only for messages: made absolute against the current folder, and cleaned of "." and ".."
        // parts and doubled separators.
        line.schoolDir = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    }
    // Without --school both folder fields stay empty and the action stays Run.
    return line;
}

} // namespace tavren
