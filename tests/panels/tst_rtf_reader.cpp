/*
 * Checks the path from stored bytes to what the daily-text box shows. readDailyText turns bytes
 * into a RichText value, and writeRichText lays that value into a QTextDocument. The helpers read
 * the document back as plain strings: one line per block, or one description per character format.
 * Data-driven slots compare sample files and hand-built byte strings against expected text,
 * character formats and paragraph alignment. Other slots push the reader's limits, taken from
 * RtfReader, RichText and the daily-text constants. The last slots expect AppError for bytes that
 * no reader accepts, and expect loading to leave no undo step.
 */
#include "core/AppError.h"
#include "panels/DailyText.h"
#include "panels/RichText.h"
#include "panels/RichTextWriter.h"
#include "panels/RtfReader.h"
#include "support/Fixtures.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>

using namespace tavren;
using tavren::test::testData;

namespace {

// The document the daily-text box would show for these bytes.
void readInto(const QByteArray& bytes, QTextDocument& document) {
    // Both steps run, so every expectation covers the laid-out document and not only the parsed
    // value.
    writeRichText(readDailyText(bytes), document);
}

// The blocks' texts, one a line; a line break inside a block stays U+2028.
QString blocksText(const QTextDocument& document) {
    // Joining with '\n' makes an empty second block visible: two paragraph marks after "a" give
    // blocks "a" and "", shown as "a\n".
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts.join(QLatin1Char('\n'));
}

// The blocks' texts of the document the box would show for these bytes.
QString shownText(const QByteArray& bytes) {
    QTextDocument document;
    readInto(bytes, document);
    return blocksText(document);
}

// Builds a fixed-order description. Flags come first, then the point size, which is always
// present. Then come the first family and any foreground or background colour, but only when set.
// For example, bold 14-point Arial in red reads "bold 14pt Arial fg #ff0000". A format without a
// size reads "0pt", which the font-bound rows take to mean the box's own font.
QString describe(const QTextCharFormat& format) {
    QStringList parts;
    // The test is against QFont::Bold itself, so a lighter heavy weight such as demi-bold does not
    // count as bold.
    if (format.fontWeight() >= QFont::Bold)
        parts.append(QStringLiteral("bold"));
    if (format.fontItalic())
        parts.append(QStringLiteral("italic"));
    if (format.fontUnderline())
        parts.append(QStringLiteral("underline"));
    if (format.fontStrikeOut())
        parts.append(QStringLiteral("strike"));
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        parts.append(QStringLiteral("raised"));
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        parts.append(QStringLiteral("lowered"));
    // QString::number drops a zero fraction, so 12.0 prints as "12pt" while a half size prints as
    // "10.5pt".
    parts.append(QString::number(format.fontPointSize()) + QStringLiteral("pt"));
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        parts.append(families.first());
    // hasProperty is checked rather than the colour, so an explicit black still shows as "fg
    // #000000" while an unset brush adds nothing.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts.append(QStringLiteral("fg ") + format.foreground().color().name());
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        parts.append(QStringLiteral("bg ") + format.background().color().name());
    return parts.join(QLatin1Char(' '));
}

// The format of the stretch of equally formatted text that holds the snippet whole.
QString formatOf(const QTextDocument& document, const QString& snippet) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(snippet))
                return describe(it.fragment().charFormat());
        }
    }
    // The unmatched snippet shows up in the compare failure, so a split run reads differently from
    // a wrong format.
    return QStringLiteral("no run holds ") + snippet;
}

// A font table of n entries named by `name`, and text in some of them.
QByteArray withFonts(int n, const std::function<QByteArray(int)>& name, const QByteArray& text) {
    QByteArray rtf = "{\\rtf1\\deff0{\\fonttbl";
    for (int f = 0; f < n; ++f)
        rtf += "{\\f" + QByteArray::number(f) + " " + name(f) + ";}";
    return rtf + "}" + text + "}";
}

} // namespace

// Each slot ending in _data fills rows that QtTest feeds, one at a time, to the slot of the same
// name through QFETCH.
class RtfReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void formats_data();
    void formats();
    void alignment_data();
    void alignment();
    void hostileInput_data();
    void hostileInput();
    void whatTheAuthorMeant_data();
    void whatTheAuthorMeant();
    void boundedText_data();
    void boundedText();
    void longParagraphsInBlocks_data();
    void longParagraphsInBlocks();
    void fontBounds_data();
    void fontBounds();
    void neitherReaderAccepts_data();
    void neitherReaderAccepts();
    void replacesWithoutUndo();
};

void RtfReaderTest::text_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("expected");

    // Rows name a file under the test data's rtf folder and give the block texts expected from it.
    // Inside a block a line break appears as U+2028, as in the nested row.
    QTest::newRow("WordPad, code page 1254 escapes")
        << "wordpad.rtf"
        << QStringLiteral("Günün Sözü\nÇalışkan öğrenci şimşek gibi İLERLER.\nĞÜŞÖÇ harfleri");
    QTest::newRow("Word, \\u with fallbacks, picture, themes")
        << "word.rtf"
        << QStringLiteral("Atalarımızın Sözü\nİğneyle kuyu kazmak: sabır ister, acele değil.");
    QTest::newRow("LibreOffice, font charset without \\ansicpg")
        << "libreoffice.rtf"
        << QStringLiteral("Bugünün işini yarına bırakma.\nSarı altı çizili ve düz");
    QTest::newRow("nested groups, symbols, \\uc, unknown \\* destination")
        << "nested.rtf"
        << QStringLiteral(
               "Düz kalın eğik değil ama dik dur.\neski yeni\n{küme}\t\\ters\u2028ikinci "
               "satır düz\nşık görünür");
    QTest::newRow("Word, hidden text and tracked deletions left out")
        << "word-revisions.rtf"
        << QStringLiteral("Günün Sözü\nDamlaya damlaya göl olur.\nSabır acıdır, meyvesi tatlıdır.");
    QTest::newRow("LibreOffice, capitals, raised and lowered text")
        << "libreoffice-positions.rtf"
        << QStringLiteral("İSTİKLAL MARŞI VE ILIK İRMAK\nSu: H2O, hacim: 5 m3, 1inci ve Xalt son.");
    QTest::newRow("WordPad, \\super, \\sub, \\nosupersub and \\caps")
        << "wordpad-positions.rtf" << QStringLiteral("E = mc2 ve an dizisi; ÇİÇEK bahçesi.");
    QTest::newRow("picture with \\bin data")
        << "picture-bin.rtf" << QStringLiteral("Resim öncesi, sonrası");
    // One expected text serves three encodings of the same content, so these rows differ only in
    // how the bytes must be decoded.
    const QString plain =
        QStringLiteral("Öğüt\nİyilik yap, denize at; balık bilmezse Halik bilir.\nÇok şükür.");
    QTest::newRow("plain text, Windows-1254") << "plain-ansi.rtf" << plain;
    QTest::newRow("plain text, UTF-8 mark") << "plain-utf8-bom.rtf" << plain;
    QTest::newRow("plain text, UTF-16 LE mark") << "plain-utf16le-bom.rtf" << plain;
}

void RtfReaderTest::text() {
    QFETCH(QString, fixture);
    QFETCH(QString, expected);
    // A fresh document per row keeps an earlier row's blocks out of the comparison.
    QTextDocument document;
    readInto(testData(QStringLiteral("rtf/") + fixture), document);
    QCOMPARE(blocksText(document), expected);
}

void RtfReaderTest::formats_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QString>("expected");

    // A snippet with a leading or trailing blank must lie wholly inside one fragment. Such rows
    // therefore also fix which side of a format change the blank belongs to.
    QTest::newRow("wordpad heading") << "wordpad.rtf"
                                     << "Günün Sözü"
                                     << "bold 14pt Arial";
    QTest::newRow("wordpad colour 1") << "wordpad.rtf"
                                      << "Çalışkan öğrenci "
                                      << "11pt Calibri fg #c00000";
    QTest::newRow("wordpad italic colour 2") << "wordpad.rtf"
                                             << "şimşek gibi"
                                             << "italic 11pt Calibri fg #004dbb";
    // \cf0 and \i0 must drop the colour and the italics entirely, not set them to a default, since
    // describe would still list a set foreground.
    QTest::newRow("wordpad \\cf0 \\i0") << "wordpad.rtf"
                                        << " İLERLER."
                                        << "11pt Calibri";
    QTest::newRow("wordpad \\ul") << "wordpad.rtf"
                                  << "ĞÜŞÖÇ"
                                  << "underline 11pt Calibri";
    QTest::newRow("wordpad \\ulnone") << "wordpad.rtf"
                                      << " harfleri"
                                      << "11pt Calibri";

    QTest::newRow("word heading") << "word.rtf"
                                  << "Atalarımızın Sözü"
                                  << "bold 16pt Calibri fg #ff0000";
    QTest::newRow("word body") << "word.rtf"
                               << "İğneyle kuyu kazmak: "
                               << "11pt Calibri";
    QTest::newRow("word italic") << "word.rtf"
                                 << "sabır ister"
                                 << "italic 11pt Calibri fg #0000ff";
    QTest::newRow("word strike") << "word.rtf"
                                 << "acele"
                                 << "strike 11pt Calibri";

    QTest::newRow("libreoffice default font") << "libreoffice.rtf"
                                              << "Bugünün işini"
                                              << "12pt Liberation Serif";
    QTest::newRow("libreoffice bold") << "libreoffice.rtf"
                                      << " yarına"
                                      << "bold 12pt Liberation Serif";
    QTest::newRow("libreoffice highlight") << "libreoffice.rtf"
                                           << "Sarı"
                                           << "12pt Liberation Serif fg #c9211e bg #ffff00";
    QTest::newRow("libreoffice underline") << "libreoffice.rtf"
                                           << "altı çizili"
                                           << "underline 12pt Liberation Serif";

    QTest::newRow("nested outside") << "nested.rtf"
                                    << "Düz "
                                    << "10pt Arial";
    QTest::newRow("nested 1") << "nested.rtf"
                              << "kalın "
                              << "bold 10pt Arial";
    QTest::newRow("nested 2") << "nested.rtf"
                              << "eğik "
                              << "bold italic 10pt Arial";
    QTest::newRow("nested 3") << "nested.rtf"
                              << "değil"
                              << "bold italic underline 10pt Arial";
    QTest::newRow("nested 3, \\ul0") << "nested.rtf"
                                     << " ama"
                                     << "bold italic 10pt Arial";
    QTest::newRow("nested 1 again") << "nested.rtf"
                                    << " dik"
                                    << "bold 10pt Arial";
    QTest::newRow("nested outside again") << "nested.rtf"
                                          << " dur."
                                          << "10pt Arial";
    QTest::newRow("nested strike") << "nested.rtf"
                                   << "eski"
                                   << "strike 10pt Arial";
    // The braces in "{küme}" are expected as text here, so they must be escaped braces in the file
    // rather than group delimiters.
    QTest::newRow("nested \\f1 \\cb1") << "nested.rtf"
                                       << "{küme}"
                                       << "10pt Courier New bg #008000";
    // Expects 12pt while the surrounding text is 10pt, so \plain returns to the reader's default
    // size and not to the size set earlier in the file.
    QTest::newRow("nested \\plain") << "nested.rtf"
                                    << " düz"
                                    << "12pt Arial";
    QTest::newRow("word inserted revision") << "word-revisions.rtf"
                                            << "damlaya göl olur."
                                            << "11pt Calibri";
    QTest::newRow("libreoffice \\sub\\dn9") << "libreoffice-positions.rtf"
                                            << "2"
                                            << "lowered 12pt Liberation Serif";
    QTest::newRow("libreoffice \\super\\up9") << "libreoffice-positions.rtf"
                                              << "3"
                                              << "raised 12pt Liberation Serif";
    QTest::newRow("libreoffice \\up6") << "libreoffice-positions.rtf"
                                       << "inci"
                                       << "raised 12pt Liberation Serif";
    QTest::newRow("libreoffice \\dn6") << "libreoffice-positions.rtf"
                                       << "alt"
                                       << "lowered 12pt Liberation Serif";
    QTest::newRow("libreoffice back on the line") << "libreoffice-positions.rtf"
                                                  << " son."
                                                  << "12pt Liberation Serif";
    QTest::newRow("wordpad \\super") << "wordpad-positions.rtf"
                                     << "2"
                                     << "raised 11pt Calibri";
    QTest::newRow("wordpad \\sub") << "wordpad-positions.rtf"
                                   << "n"
                                   << "lowered 11pt Calibri";
    QTest::newRow("wordpad \\nosupersub") << "wordpad-positions.rtf"
                                          << " dizisi; ÇİÇEK bahçesi."
                                          << "11pt Calibri";
    // The text before and after the picture must form one fragment, so the skipped picture data
    // may leave neither text nor a format change behind.
    QTest::newRow("picture skipped") << "picture-bin.rtf"
                                     << "Resim öncesi, sonrası"
                                     << "12pt Arial";
}

void RtfReaderTest::formats() {
    QFETCH(QString, fixture);
    QFETCH(QString, snippet);
    QFETCH(QString, expected);
    QTextDocument document;
    readInto(testData(QStringLiteral("rtf/") + fixture), document);
    QCOMPARE(formatOf(document, snippet), expected);
}

void RtfReaderTest::alignment_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<Qt::Alignment>("expected");

    // The number column is a block index as findBlockByNumber counts it, starting at 0.
    QTest::newRow("wordpad \\qc") << "wordpad.rtf" << 0 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("wordpad \\pard") << "wordpad.rtf" << 1 << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("wordpad \\qr") << "wordpad.rtf" << 2 << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("word \\qc") << "word.rtf" << 0 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("word \\qj") << "word.rtf" << 1 << Qt::Alignment(Qt::AlignJustify);
    QTest::newRow("libreoffice \\qr") << "libreoffice.rtf" << 0 << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("libreoffice \\qc") << "libreoffice.rtf" << 1 << Qt::Alignment(Qt::AlignHCenter);
    // \qc set inside a group reaches block 1, yet block 2 after the group is left-aligned again,
    // so alignment ends with the group.
    QTest::newRow("nested \\qc in a group") << "nested.rtf" << 1 << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("nested after the group") << "nested.rtf" << 2 << Qt::Alignment(Qt::AlignLeft);
}

void RtfReaderTest::alignment() {
    QFETCH(QString, fixture);
    QFETCH(int, paragraph);
    QFETCH(Qt::Alignment, expected);
    QTextDocument document;
    readInto(testData(QStringLiteral("rtf/") + fixture), document);
    QCOMPARE(document.findBlockByNumber(paragraph).blockFormat().alignment(), expected);
}

void RtfReaderTest::hostileInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Counting the outer brace, depth - 1 more braces open exactly depth groups. For a limit of 4
    // that gives {\rtf1{{{x}}}}, which is read, while tooDeep opens a fifth group and must come
    // back unchanged as plain text.
    const int depth = RtfReader::kMaxDepth;
    const QByteArray deepest =
        "{\\rtf1" + QByteArray(depth - 1, '{') + "x" + QByteArray(depth, '}');
    const QByteArray tooDeep =
        "{\\rtf1" + QByteArray(depth, '{') + "x" + QByteArray(depth + 1, '}');
    QTest::newRow("nesting at the limit") << deepest << QStringLiteral("x");
    QTest::newRow("nesting beyond the limit: plain text")
        << tooDeep << QString::fromLatin1(tooDeep);
    // The count, twenty nines, exceeds any 64-bit integer. The only expected text is "a", so
    // everything after it is taken as binary data.
    QTest::newRow("\\bin longer than the file")
        << QByteArray("{\\rtf1 a\\bin99999999999999999999 xyz}") << QStringLiteral("a");
    // \bin3 takes the next three bytes after its delimiting blank as data. Three of the four
    // closing braces are therefore swallowed, the fourth closes the picture, and "ab" remains.
    QTest::newRow("\\bin data with braces")
        << QByteArray("{\\rtf1 a{\\pict\\bin3 }}}}b}") << QStringLiteral("ab");
    QTest::newRow("negative \\bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
    QTest::newRow("cut short") << QByteArray("{\\rtf1 {\\b abc") << QStringLiteral("abc");
    // Only the first top-level group counts; "b{c}" after its closing brace is dropped.
    QTest::newRow("text after the end") << QByteArray("{\\rtf1 a}b{c}") << QStringLiteral("a");
    QTest::newRow("huge \\uc ends at the group")
        << QByteArray("{\\rtf1 {\\uc2147483647\\u351 abc}d}") << QStringLiteral("şd");
    // Five thousand digits overflow any integer parameter. The word must still be consumed with
    // all its digits, and the text after it kept.
    QTest::newRow("thousands of digits")
        << QByteArray("{\\rtf1 \\fs" + QByteArray(5000, '9') + " a}") << QStringLiteral("a");
    QTest::newRow("a very long control word")
        << QByteArray("{\\rtf1 \\" + QByteArray(5000, 'b') + " c}") << QStringLiteral("c");
    QTest::newRow("escape cut short") << QByteArray("{\\rtf1 a\\'f") << QStringLiteral("a");
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    // A code point beyond 16 bits is expected to yield nothing, and its "?" fallback is skipped as
    // well.
    QTest::newRow("\\u beyond 16 bits") << QByteArray("{\\rtf1 \\u70000?x}") << QStringLiteral("x");
    QTest::newRow("control characters dropped")
        << QByteArray("{\\rtf1 a\\'00\\'07b\\u0?c}") << QStringLiteral("abc");
    QTest::newRow("\\ansicpg1251")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}") << QStringLiteral("Аб");
    // The same two escapes under an unknown code page must decode as under 1254.
    QTest::newRow("unknown code page: 1254")
        << QByteArray("{\\rtf1\\ansi\\ansicpg9999 \\'fd\\'fe}") << QStringLiteral("ış");
    QTest::newRow("UTF-8 mark before the rich text")
        << QByteArray("\xEF\xBB\xBF{\\rtf1 a\\par b}") << QStringLiteral("a\nb");
    QTest::newRow("only the last paragraph mark is dropped")
        << QByteArray("{\\rtf1 a\\par\\par}") << QStringLiteral("a\n");
    QTest::newRow("empty rich text") << QByteArray("{\\rtf1}") << QString();
    // "{\rtx" lacks the rich-text signature, so the bytes come back as plain text, unchanged.
    QTest::newRow("not rich text: plain") << QByteArray("{\\rtx a}") << QStringLiteral("{\\rtx a}");
}

void RtfReaderTest::hostileInput() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(shownText(bytes), expected);
}

void RtfReaderTest::whatTheAuthorMeant_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("\\v0 shows again") << QByteArray("{\\rtf1 a\\v gizli\\v0 b}") << "ab";
    QTest::newRow("\\plain shows again") << QByteArray("{\\rtf1 a\\v gizli\\plain b}") << "ab";
    // Hidden text ends with its group, and a paragraph mark inside the hidden group makes no
    // break.
    QTest::newRow("hidden up to the group's end")
        << QByteArray("{\\rtf1 a{\\v gizli\\par}b}") << "ab";
    QTest::newRow("\\deleted0 shows again")
        << QByteArray("{\\rtf1 a\\deleted eski\\deleted0 b}") << "ab";
    QTest::newRow("hidden \\u, \\tab and symbols")
        << QByteArray("{\\rtf1 a{\\v \\u351?\\tab\\~\\line\\emdash}b}") << "ab";
    QTest::newRow("a paragraph mark that is shown breaks")
        << QByteArray("{\\rtf1 a{\\v gizli}\\par b}") << "a\nb";
    // "i" must become dotted "İ", so \caps upper-cases by Turkish rules. The caps also end with
    // the group, leaving "c" small.
    QTest::newRow("capitals, code page 1254")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1254 {\\caps i\\'fd\\'fe\\'f0\\'fc\\'f6\\'e7 ab}c}")
        << QStringLiteral("İIŞĞÜÖÇ ABc");
    // \caps0 switches capitals off inside the same group, so the last "i" stays small.
    QTest::newRow("capitals, \\u")
        << QByteArray("{\\rtf1 \\caps \\u105?\\u305?\\caps0 i}") << QStringLiteral("İIi");
    // Blanks, line ends and a UTF-8 mark may precede the opening brace. Any other byte first makes
    // the whole input plain text, as the last row expects.
    QTest::newRow("a line end before the rich text")
        << QByteArray("\r\n{\\rtf1 a\\par b}") << QStringLiteral("a\nb");
    QTest::newRow("blanks and tabs before the rich text")
        << QByteArray("  \t \n{\\rtf1 a}") << QStringLiteral("a");
    QTest::newRow("a UTF-8 mark and a line end before the rich text")
        << QByteArray("\xEF\xBB\xBF\n{\\rtf1 a}") << QStringLiteral("a");
    QTest::newRow("other text before the rich text: plain")
        << QByteArray("x{\\rtf1 a}") << QStringLiteral("x{\\rtf1 a}");
}

void RtfReaderTest::whatTheAuthorMeant() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(shownText(bytes), expected);
}

void RtfReaderTest::boundedText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    const qsizetype most = RichText::kMaxCharacters;
    // A cut text ends with a line break and kCutNote after the last kept character.
    const QString cut = QLatin1Char('\n') + kCutNote;
    QTest::newRow("characters at the bound: whole")
        << "{\\rtf1 " + QByteArray(most, 'a') + "}" << QString(most, QLatin1Char('a'));
    QTest::newRow("a character beyond: cut")
        << "{\\rtf1 " + QByteArray(most + 1, 'a') + "}" << QString(most, QLatin1Char('a')) + cut;
    // Paragraphs of 19 characters and a break, one more than the bound holds.
    const QString paragraph(19, QLatin1Char('a'));
    // Take a bound of 100 as an example: six 20-character paragraphs are written and five kept.
    // Those five make 100 characters, whose last is the break that then precedes the note, so
    // chopped(1) removes it before cut adds its own.
    QTest::newRow("a paragraph break counts as a character")
        << "{\\rtf1 " + QByteArray(QByteArray(19, 'a') + "\\par ").repeated(most / 20 + 1) + "}"
        << (paragraph + QLatin1Char('\n')).repeated(most / 20).chopped(1) + cut;
    // Each "{\b x}{\i y}" pair makes two one-character runs of different formats. With an even
    // bound, runs / 2 pairs fill it exactly, and one more pair is dropped whole.
    const qsizetype runs = static_cast<qsizetype>(RichText::kMaxRuns);
    QTest::newRow("runs at the bound: whole")
        << "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(runs / 2) + "}"
        << QStringLiteral("xy").repeated(runs / 2);
    QTest::newRow("a run beyond: cut")
        << "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(runs / 2 + 1) + "}"
        << QStringLiteral("xy").repeated(runs / 2) + cut;
    // Each source sentence is 27 bytes, so 40000 copies are about a megabyte. Decoded it is 24
    // characters, so 420 copies give 10080 characters for left(most) to trim.
    QTest::newRow("one line of a megabyte")
        << "{\\rtf1 " + QByteArray("Birlikten kuvvet do\\'f0ar. ").repeated(40000) + "}"
        << QStringLiteral("Birlikten kuvvet doğar. ").repeated(420).left(most) + cut;
    // A million groups exceed kMaxDepth, so the bytes are taken as plain text and then cut to the
    // character bound.
    const QByteArray nested =
        "{\\rtf1 " + QByteArray(1000000, '{') + "x" + QByteArray(1000000, '}') + "}";
    QTest::newRow("a million nested groups: plain text, cut")
        << nested << QString::fromLatin1(nested.left(most)) + cut;
    // kMaxDailyTextBytes zeros inside the picture push "son}" past the bytes read. Only "a"
    // survives, followed by the note.
    QTest::newRow("rich text beyond the bytes read: cut")
        << "{\\rtf1 a{\\*\\pict " + QByteArray(kMaxDailyTextBytes, '0') + "}son}"
        << QStringLiteral("a") + cut;
    // A UTF-8 mark and two-byte characters: the last byte read is the first half of one.
    QTest::newRow("UTF-8 beyond the bytes read, cut inside a character")
        << "\xEF\xBB\xBF" + QByteArray("\xC5\x9F").repeated(kMaxDailyTextBytes / 2)
        << QStringLiteral("ş").repeated(most) + cut;
}

void RtfReaderTest::boundedText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    // plainText is compared on the RichText value itself, so the block splitting of writeRichText
    // plays no part here.
    QCOMPARE(readDailyText(bytes).plainText(), expected);
}

void RtfReaderTest::longParagraphsInBlocks_data() {
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<QStringList>("blocks");

    const qsizetype most = kMaxBlockLength;
    const QString full(most, QLatin1Char('x'));
    QTest::newRow("a block's length: one block") << full << QStringList{full};
    QTest::newRow("one more: the rest in a block of its own")
        << full + QStringLiteral("y") << QStringList{full, QStringLiteral("y")};
    // The blank sits at index most - 400. The first block ends just after it with most - 399
    // characters, and the remaining 399 x's plus "yz" form the next.
    const QString nearEnd = QString(most - 400, QLatin1Char('x')) + QStringLiteral(" ") +
                            QString(399, QLatin1Char('x'));
    QTest::newRow("after a blank near the end")
        << nearEnd + QStringLiteral("yz")
        << QStringList{nearEnd.left(most - 399),
                       QString(399, QLatin1Char('x')) + QStringLiteral("yz")};
    // The only blank is at index 1, too far back, so the split falls at exactly most characters.
    const QString early = QStringLiteral("x ") + QString(most, QLatin1Char('x'));
    QTest::newRow("a blank far from the end: where the room ends")
        << early << QStringList{early.left(most), early.mid(most)};
    // A split at most would halve the surrogate pair, so the first block keeps most - 1 characters
    // and the pair moves whole.
    const QString beforePair = QString(most - 1, QLatin1Char('x'));
    QTest::newRow("never inside a character beyond 16 bits")
        << beforePair + QStringLiteral("\U0001F514")
        << QStringList{beforePair, QStringLiteral("\U0001F514")};
}

void RtfReaderTest::longParagraphsInBlocks() {
    QFETCH(QString, paragraph);
    QFETCH(QStringList, blocks);
    QTextDocument document;
    writeRichText(RichText::fromPlainText(paragraph), document);
    QCOMPARE(blocksText(document), blocks.join(QLatin1Char('\n')));
    // Every block, including those made by a split, must be left-aligned.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment(), Qt::AlignLeft);
}

void RtfReaderTest::fontBounds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QString>("expected");

    // The table holds faces + 1 families, and each is used once. Entries 0 to faces - 1 fill the
    // typeface bound. Text in entry faces gets neither family nor size and reads "0pt".
    const int faces = static_cast<int>(RtfReader::kMaxTypefaces);
    QByteArray eachFont;
    for (int f = 0; f <= faces; ++f)
        eachFont += "{\\f" + QByteArray::number(f) + " yaz" + QByteArray::number(f) + " }";
    const auto numbered = [](int f) {
        return "Yazi" + QByteArray::number(f);
    };
    const QByteArray everyFamily = withFonts(faces + 1, numbered, eachFont);
    QTest::newRow("the last typeface shown")
        << everyFamily << QStringLiteral("yaz%1 ").arg(faces - 1)
        << QStringLiteral("12pt Yazi%1").arg(faces - 1);
    QTest::newRow("a family beyond: the box's font")
        << everyFamily << QStringLiteral("yaz%1 ").arg(faces) << "0pt";
    QByteArray eachSize;
    // \fs counts half points, so \fs20 + 2f gives 10 + f points. The expected size of entry faces
    // - 1 is therefore 10 + faces - 1.
    for (int f = 0; f <= faces; ++f)
        eachSize +=
            "{\\fs" + QByteArray::number(20 + 2 * f) + " boy" + QByteArray::number(f) + " }";
    const auto same = [](int) {
        return QByteArray("Arial");
    };
    const QByteArray everySize = withFonts(1, same, eachSize);
    QTest::newRow("the last size shown") << everySize << QStringLiteral("boy%1 ").arg(faces - 1)
                                         << QStringLiteral("%1pt Arial").arg(10 + faces - 1);
    QTest::newRow("a size beyond: the box's font")
        << everySize << QStringLiteral("boy%1 ").arg(faces) << "0pt";
    // Bold Arial is a typeface apart from every plain Arial size already counted. With the bound
    // already reached, that text keeps only its bold flag.
    QTest::newRow("bold is a typeface of its own")
        << withFonts(1, same, eachSize + "{\\b kal\\'fdn}") << QStringLiteral("kalın")
        << "bold 0pt";
    const int fonts = RtfReader::kMaxFonts;
    // Entry fonts - 1 is the last one kept. Text in entry fonts still gets the default 12pt but no
    // family, unlike the typeface rows, which lose the size too.
    const QByteArray lastTwo = "{\\f" + QByteArray::number(fonts - 1) + " son}{\\f" +
                               QByteArray::number(fonts) + " fazla}";
    QTest::newRow("the last font table entry kept") << withFonts(fonts + 1, same, lastTwo) << "son"
                                                    << "12pt Arial";
    QTest::newRow("a font table entry beyond: left out")
        << withFonts(fonts + 1, same, lastTwo) << "fazla"
        << "12pt";
}

void RtfReaderTest::fontBounds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, snippet);
    QFETCH(QString, expected);
    QTextDocument document;
    readInto(bytes, document);
    QCOMPARE(formatOf(document, snippet), expected);
}

void RtfReaderTest::neitherReaderAccepts_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Lengths are given because the data holds NUL bytes, where a QByteArray built from a bare C
    // string would stop.
    QTest::newRow("binary data") << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14);
    // \xC3 opens a two-byte sequence, but "(" is not a continuation byte.
    QTest::newRow("not UTF-8 behind a UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xC3\x28");
    QTest::newRow("NUL in UTF-16") << QByteArray("\xFF\xFE\x61\x00\x00\x00", 6);
}

void RtfReaderTest::neitherReaderAccepts() {
    QFETCH(QByteArray, bytes);
    try {
        // QFAIL is reached only if no exception leaves readDailyText, and the message is compared
        // exactly.
        readDailyText(bytes);
        QFAIL("no error");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Failed to Load Stream"));
    }
}

void RtfReaderTest::replacesWithoutUndo() {
    QTextDocument document;
    // Typed text gives loading something to replace.
    document.setPlainText(QStringLiteral("typed by the user"));
    readInto(testData(QStringLiteral("rtf/wordpad.rtf")), document);
    // After loading, no undo step may exist, yet undo stays enabled, so later edits can be undone
    // but never past the loaded text.
    QVERIFY(!document.isUndoAvailable());
    QVERIFY(document.isUndoRedoEnabled());
    QVERIFY(blocksText(document).startsWith(QStringLiteral("Günün Sözü")));
}

QTEST_GUILESS_MAIN(RtfReaderTest)
#include "tst_rtf_reader.moc"
