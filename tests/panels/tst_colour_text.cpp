/*
 * Checks how colours are read from and written to text. readColourText takes a colour name in any
 * ASCII case, or a signed 32-bit decimal or hexadecimal number, and throws AppError for anything
 * else. writeColourText gives a name where one matches and otherwise $ with eight hex digits.
 * colourForValue turns a value into a QColor, taking theme entries from a palette. Plain values
 * keep red in the low byte, as 0x00BBGGRR.
 */
#include "core/AppError.h"
#include "panels/ColourNames.h"
#include "panels/ColourText.h"
#include "panels/ColourValue.h"

#include <QPalette>
#include <QTest>

using namespace tavren;

class ColourTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void readError_data();
    void readError();
    void readErrorQuotesALongTextCut_data();
    void readErrorQuotesALongTextCut();
    void write_data();
    void write();
    void everyNameReadsBack();
    void colourForValue_data();
    void colourForValue();
};

void ColourTextTest::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("value");

    QTest::newRow("name") << "clRed" << 0x000000FFu;
    QTest::newRow("name in capitals") << "CLRED" << 0x000000FFu;
    QTest::newRow("name in small letters") << "clred" << 0x000000FFu;
    QTest::newRow("name in mixed case") << "ClSkYbLuE" << 0x00EBCE87u;
    QTest::newRow("theme colour") << "clBtnFace" << 0xFF00000Fu;
    QTest::newRow("clNone") << "clnone" << 0x1FFFFFFFu;
    QTest::newRow("clDefault") << "CLDEFAULT" << 0x20000000u;
    // 1167025 is 0x11CEB1, so this decimal and each hexadecimal prefix below read to the same
    // value.
    QTest::newRow("decimal layout colour") << "1167025" << 0x0011CEB1u;
    QTest::newRow("$ with eight digits") << "$0011CEB1" << 0x0011CEB1u;
    QTest::newRow("$ with small letters") << "$11ceb1" << 0x0011CEB1u;
    QTest::newRow("x") << "x11CEB1" << 0x0011CEB1u;
    QTest::newRow("X") << "X11ceb1" << 0x0011CEB1u;
    QTest::newRow("0x") << "0x11CEB1" << 0x0011CEB1u;
    QTest::newRow("0X") << "0X11CEB1" << 0x0011CEB1u;
    // Blanks may lead a number or a $, but not a name, and nothing may follow either.
    QTest::newRow("leading blanks before a number") << "  8904186" << 0x0087DDFAu;
    QTest::newRow("leading blank before $") << " $FF" << 0x000000FFu;
    QTest::newRow("plus sign") << "+33023" << 0x000080FFu;
    QTest::newRow("minus sign") << "-1" << 0xFFFFFFFFu;
    // The sign applies to hexadecimal too: minus 0x10 in 32 bits is 0xFFFFFFF0.
    QTest::newRow("minus before $") << "-$10" << 0xFFFFFFF0u;
    // Decimals cover the signed 32-bit range, while hexadecimal takes all 32 bits as unsigned.
    QTest::newRow("smallest decimal") << "-2147483648" << 0x80000000u;
    QTest::newRow("largest decimal") << "2147483647" << 0x7FFFFFFFu;
    QTest::newRow("all 32 bits in hexadecimal") << "$FFFFFFFF" << 0xFFFFFFFFu;
    // Leading zeros do not count toward the digit limit, so twelve digits still fit.
    QTest::newRow("leading zeros") << "$000000000001" << 0x00000001u;
    QTest::newRow("zero") << "0" << 0x00000000u;
}

void ColourTextTest::read() {
    QFETCH(QString, text);
    QFETCH(quint32, value);
    QCOMPARE(static_cast<quint32>(readColourText(text)), value);
}

void ColourTextTest::readError_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("empty line") << "";
    QTest::newRow("trailing blank after a name") << "clRed ";
    QTest::newRow("trailing blank after a number") << "1167025 ";
    QTest::newRow("leading blank before a name") << " clRed";
    QTest::newRow("blank between sign and digits") << "- 1";
    QTest::newRow("prefix without digits") << "$";
    QTest::newRow("0x without digits") << "0x";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("hexadecimal digit in a decimal") << "12AB";
    QTest::newRow("decimal beyond 32 bits") << "2147483648";
    QTest::newRow("decimal below 32 bits") << "-2147483649";
    QTest::newRow("hexadecimal beyond 32 bits") << "$100000000";
    QTest::newRow("unknown name") << "clOrange";
    // Names match by ASCII case rules only, so a dotted capital İ or the Kelvin sign does not
    // stand for i or k.
    QTest::newRow("name with a Turkish dotted capital") << QStringLiteral("clWhİte");
    QTest::newRow("Kelvin sign is no ASCII k") << QStringLiteral("clBlac\u212A");
    QTest::newRow("tab before a number") << "\t1";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("full-width digits") << QStringLiteral("\uFF11");
}

void ColourTextTest::readError() {
    QFETCH(QString, text);
    try {
        readColourText(text);
        QFAIL("no error");
    } catch (const AppError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("''") + text + QStringLiteral("'' is not a valid integer value"));
    }
}

void ColourTextTest::readErrorQuotesALongTextCut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    // A text of up to 40 characters is quoted whole; a longer one is cut to 40 and followed by an
    // ellipsis.
    const QString forty = QStringLiteral("0123456789").repeated(4);
    QTest::newRow("40 characters: whole") << forty << forty;
    QTest::newRow("41 characters: 40 and an ellipsis")
        << forty + QLatin1Char('x') << forty + QStringLiteral("\u2026");
    QTest::newRow("a line of a megabyte")
        << QString(1024 * 1024, QLatin1Char('x'))
        << QString(40, QLatin1Char('x')) + QStringLiteral("\u2026");
    // Here the 40th and 41st UTF-16 units are the two halves of one character, so the cut keeps
    // only 39 units rather than split it.
    QTest::newRow("no half of a character beyond 16 bits")
        << forty.left(39) + QStringLiteral("\U0001F514 zil")
        << forty.left(39) + QStringLiteral("\u2026");
}

void ColourTextTest::readErrorQuotesALongTextCut() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    try {
        readColourText(text);
        QFAIL("no error");
    } catch (const AppError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("''") + quoted + QStringLiteral("'' is not a valid integer value"));
    }
}

void ColourTextTest::write_data() {
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("text");

    QTest::newRow("pure red") << QColor(255, 0, 0) << "clRed";
    QTest::newRow("white") << QColor(255, 255, 255) << "clWhite";
    QTest::newRow("sky blue") << QColor(0x87, 0xCE, 0xEB) << "clSkyBlue";
    // A colour with no name is written as $ and the eight hex digits of its value, red last: RGB
    // 12 34 56 gives $00563412.
    QTest::newRow("RGB 12 34 56") << QColor(0x12, 0x34, 0x56) << "$00563412";
    QTest::newRow("layout colour of group 2") << QColor(0xB1, 0xCE, 0x11) << "$0011CEB1";
    QTest::newRow("layout colour of the window") << QColor(0xFA, 0xDD, 0x87) << "$0087DDFA";
}

void ColourTextTest::write() {
    QFETCH(QColor, chosen);
    QFETCH(QString, text);
    QCOMPARE(writeColourText(colourValueOf(chosen)), text);
}

void ColourTextTest::everyNameReadsBack() {
    for (const ColourName& entry : colourNames()) {
        // Each named entry must write back as its exact name and read back to its value.
        const auto value = static_cast<qint32>(entry.value);
        QCOMPARE(writeColourText(value), QString::fromLatin1(entry.name));
        QCOMPARE(readColourText(writeColourText(value)), value);
    }
    // 0x80000000 is the smallest 32-bit int, so its written form must read back without
    // overflowing.
    QCOMPARE(readColourText(writeColourText(qint32(0x80000000u))), qint32(0x80000000u));
}

void ColourTextTest::colourForValue_data() {
    // Each role gets its own grey, so the expected colour shows which role a value picked.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(1, 1, 1));
    palette.setColor(QPalette::Button, QColor(2, 2, 2));
    palette.setColor(QPalette::Highlight, QColor(3, 3, 3));
    palette.setColor(QPalette::ToolTipBase, QColor(4, 4, 4));

    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("plain colour is 0x00BBGGRR")
        << palette << 0x00563412u << QColor(0x12, 0x34, 0x56);
    // Theme values carry 0xFF in the top byte and an index in the low byte; here 0x0F picks the
    // button colour, 0x0D the highlight and 0x18 the tooltip base.
    QTest::newRow("clBtnFace") << palette << 0xFF00000Fu << QColor(2, 2, 2);
    QTest::newRow("clHighlight") << palette << 0xFF00000Du << QColor(3, 3, 3);
    QTest::newRow("clInfoBk") << palette << 0xFF000018u << QColor(4, 4, 4);
    // clNone, clDefault and a theme index the palette has no colour for all give the Window
    // colour.
    QTest::newRow("clNone") << palette << 0x1FFFFFFFu << QColor(1, 1, 1);
    QTest::newRow("clDefault") << palette << 0x20000000u << QColor(1, 1, 1);
    QTest::newRow("theme index without a colour") << palette << 0xFF0000FFu << QColor(1, 1, 1);
    // Any other top byte is ignored, and the low three bytes give the colour as for a plain value.
    QTest::newRow("other top byte: the low three bytes")
        << palette << 0x02563412u << QColor(0x12, 0x34, 0x56);
}

void ColourTextTest::colourForValue() {
    QFETCH(QPalette, palette);
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    QCOMPARE(tavren::colourForValue(static_cast<qint32>(value), palette), expected);
}

QTEST_GUILESS_MAIN(ColourTextTest)
#include "tst_colour_text.moc"
