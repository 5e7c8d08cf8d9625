/*
 * Installs Qt's Turkish catalogue into the running application once, then checks that Qt-made
 * widgets and the program's command-line parser answer in Turkish. Every check after initTestCase
 * depends on that installation, so a missing catalogue skips the run instead of failing it.
 */
#include "app/CommandLine.h"
#include "app/QtTranslations.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>

using namespace tavren;

// Qt's own texts in Turkish, in a process whose locale is not Turkish (CTest runs it in C.UTF-8).
class TestQtTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void standardButtons_data();
    void standardButtons();
    void colourDialog();
    void commandLineErrors_data();
    void commandLineErrors();
};

void TestQtTranslations::initTestCase() {
    const QString catalogue = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                  .filePath(QStringLiteral("qtbase_tr.qm"));
    // QSKIP in initTestCase skips every test function of the class, since none can pass without
    // the catalogue.
    if (!QFile::exists(catalogue))
        QSKIP("Qt's Turkish translation (qt6-translations-l10n) is not installed");
    QVERIFY(installTurkishQtTranslations(*qApp));
}

void TestQtTranslations::standardButtons_data() {
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << QDialogButtonBox::Ok << QStringLiteral("Tamam");
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel << QStringLiteral("İptal");
}

void TestQtTranslations::standardButtons() {
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(QString, text);
    const QDialogButtonBox box(button);
    QCOMPARE(box.button(button)->text(), text);
}

void TestQtTranslations::colourDialog() {
    const QColorDialog dialog;
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts.append(button->text());
    QVERIFY2(texts.contains(QStringLiteral("İptal")), qPrintable(texts.join(u'|')));
    // The & marks the mnemonic letter and is part of the button text as stored.
    QVERIFY2(texts.contains(QStringLiteral("Özel Renklere &Ekle")), qPrintable(texts.join(u'|')));
    // Catches a half-applied translation where some buttons keep their English text.
    QVERIFY2(!texts.contains(QStringLiteral("Cancel")), qPrintable(texts.join(u'|')));
}

void TestQtTranslations::commandLineErrors_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown option")
        << QStringLiteral("--okul") << QStringLiteral("Tavren: Bilinmeyen seçenek 'okul'.");
    // --school with nothing after it must be refused for its missing value.
    QTest::newRow("missing folder")
        << QStringLiteral("--school") << QStringLiteral("Tavren: '--school' sonrası değer eksik.");
}

void TestQtTranslations::commandLineErrors() {
    QFETCH(QString, argument);
    QFETCH(QString, error);
    // parseCommandLine takes the whole argument list, program name first; only the message text is
    // compared.
    QCOMPARE(parseCommandLine({QStringLiteral("Tavren"), argument}).text, error);
}

// QTEST_MAIN rather than the GUI-less form, since the dialogs here need a full QApplication.
QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
