/*
 * Reads and writes a day's timetable file: a title line, a rule line, then fixed-width period
 * lines. Each period line holds three bell times and, from 0-based position 27, three sound names.
 * loadTimetable copies the bell-time fields into the model and notes whether any period line
 * exists. saveTimetable rebuilds the file from the model, carrying each line's sound part over
 * from the file on disk.
 */
#include "timetable/TimetableFile.h"

#include "core/TextBuffer.h"
#include "timetable/TimetableModel.h"

namespace tavren {
namespace {

// A field is 8 characters plus one separator, so field n starts at n * 9: bell times at 0, 9 and
// 18, and sound names at 27, 36 and 45.
constexpr int kFieldWidth = 8;
constexpr int kFirstPeriodLine = 2;
// 0-based start of the carried-over part of a period line: the three sound names and the two
// separators between them, 26 characters.
constexpr int kSoundsStart = 27;
constexpr int kSoundsWidth = 26;

QString field(const QString& line, qsizetype start, qsizetype width) {
    // A start past the line's end gives an empty field; mid shortens a field that the line cuts
    // off.
    if (start >= line.size())
        return QString();
    return line.mid(start, width);
}

QString padded(const QString& cell) {
    // Three padded cells and three commas fill 27 characters, so the carried-over sound names keep
    // their positions.
    return cell.size() < kFieldWidth ? cell.leftJustified(kFieldWidth, QLatin1Char(' ')) : cell;
}

} // namespace

QString timetableTitleLine(const DayInfo& day) {
    QString line = QStringLiteral("  Giriş  Öğretmen  Çıkış    Zil-1    Zil-2    Zil-3");
    if (day.timetablePath == QLatin1String("txtler/carsamba.txt"))
        line += QLatin1Char(' ');
    return line;
}

QString timetableRuleLine() {
    return QStringLiteral("-------- -------- -------- -------- -------- --------");
}

QString bellTimeField(const QString& line, int column) {
    return field(line, column * (kFieldWidth + 1), kFieldWidth);
}

QString soundNameField(const QString& line, int column) {
    return field(line, kSoundsStart + column * (kFieldWidth + 1), kFieldWidth);
}

QString soundNameOf(const TextBuffer& file, int row, int column) {
    return soundNameField(file.line(row + kFirstPeriodLine), column);
}

QString periodLine(const QString& entry, const QString& teacher, const QString& exit,
                   const QString& lineOnDisk) {
    const QChar comma = QLatin1Char(',');
    return padded(entry) + comma + padded(teacher) + comma + padded(exit) + comma +
           field(lineOnDisk, kSoundsStart, kSoundsWidth);
}

bool loadDayFile(const DayInfo& day, TextBuffer& buffer) {
    return buffer.loadFromFileStart(day.timetablePath, kMaxDayFileBytes);
}

DayFileLoad loadTimetable(const DayInfo& day, TimetableModel& model, TextBuffer& loadBuffer) {
    DayFileLoad load;
    load.cut = loadDayFile(day, loadBuffer);
    // The scan stops at the first period line that holds more than blanks.
    for (qsizetype n = kFirstPeriodLine; n < loadBuffer.count() && !load.hasPeriodLines; ++n)
        load.hasPeriodLines = !loadBuffer.line(n).trimmed().isEmpty();
    TimetableModel::Rows rows(TimetableModel::kPeriods);
    for (int row = 0; row < TimetableModel::kPeriods; ++row) {
        const QString line = loadBuffer.line(row + kFirstPeriodLine);
        for (int column = 0; column < TimetableModel::kBells; ++column)
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                bellTimeField(line, column);
    }
    // All 16 rows go in under one model reset rather than cell by cell.
    model.setAllRows(std::move(rows));
    return load;
}

void saveTimetable(const DayInfo& day, const TimetableModel& model, TextBuffer& loadBuffer,
                   TextBuffer& previousBuffer) {
    // The file on disk is read before the load buffer is rebuilt and saved over it, because
    // periodLine copies the sound names from that file.
    previousBuffer.clear();
    loadDayFile(day, previousBuffer);

    loadBuffer.clear();
    loadBuffer.append(timetableTitleLine(day));
    loadBuffer.append(timetableRuleLine());
    for (int row = 0; row < TimetableModel::kPeriods; ++row) {
        loadBuffer.append(periodLine(model.cell(row, 0), model.cell(row, 1), model.cell(row, 2),
                                     previousBuffer.line(row + kFirstPeriodLine)));
    }
    loadBuffer.saveToFile(day.timetablePath);
}

QString notSavedDaysMessage(const QStringList& dayNames) {
    // With [Pazartesi, Salı, Pazar], all names but the last are joined with ", ", then " ve " adds
    // Pazar. dayNames must not be empty, because last() needs a name.
    QString names = dayNames.last();
    if (dayNames.size() > 1)
        names = dayNames.first(dayNames.size() - 1).join(QStringLiteral(", ")) +
                QStringLiteral(" ve ") + names;
    const QString timetables =
        dayNames.size() > 1 ? QStringLiteral("zil çizelgeleri") : QStringLiteral("zil çizelgesi");
    return QStringLiteral("%1 %2 program açılırken okunamadığı için kaydedilmedi.")
        .arg(names, timetables);
}

} // namespace tavren
