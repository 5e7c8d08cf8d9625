/*
 * Writes and reads the record's line format. recordLine joins the moment, the kind's word and the
 * text flattened to one line. parseRecordLine checks the fixed-length moment and then matches a
 * known kind word, some of which hold a blank. For a word it does not know it falls back to the
 * line's first word. recordMark chooses the highlight from the kind word alone.
 */
#include "core/RecordLine.h"

#include "core/Excerpt.h"

#include <array>

namespace tavren {
namespace {

constexpr auto kMomentFormat = "yyyy-MM-dd HH:mm:ss.zzz";
// "yyyy-MM-dd HH:mm:ss.zzz" is this long.
constexpr qsizetype kMomentLength = 23;

// Every RecordKind for knownKindAtStart; a kind left out of this list still parses, but a word of
// it that holds a blank keeps only its first part as the kind.
const std::array<RecordKind, 11>& allKinds() {
    static const std::array<RecordKind, 11> kinds{
        RecordKind::Bell, RecordKind::MissedBell, RecordKind::ManualBell, RecordKind::Announcement,
        RecordKind::Stop, RecordKind::Failure,    RecordKind::Start,      RecordKind::SoundDevice,
        RecordKind::End,  RecordKind::Holiday,    RecordKind::Notice};
    return kinds;
}

// The known kind word that `rest` starts with as a whole word ("zil" in "zil …", not in
// "zilli …"); empty when none does.
QString knownKindAtStart(const QString& rest) {
    for (RecordKind kind : allKinds()) {
        const QString word = recordKindWord(kind);
        // A rest that is the word alone also matches, which is how a line written with an empty
        // text reads back.
        if (rest.startsWith(word) && (rest.size() == word.size() || rest.at(word.size()) == u' '))
            return word;
    }
    return QString();
}

} // namespace

QString recordKindWord(RecordKind kind) {
    switch (kind) {
    case RecordKind::Bell:
        return QStringLiteral("zil");
    case RecordKind::MissedBell:
        return QStringLiteral("kaçan zil");
    case RecordKind::ManualBell:
        return QStringLiteral("el zili");
    case RecordKind::Announcement:
        return QStringLiteral("anons");
    case RecordKind::Stop:
        return QStringLiteral("durdur");
    case RecordKind::Failure:
        return QStringLiteral("hata");
    case RecordKind::Start:
        return QStringLiteral("başlangıç");
    case RecordKind::SoundDevice:
        return QStringLiteral("ses aygıtı");
    case RecordKind::End:
        return QStringLiteral("bitiş");
    case RecordKind::Holiday:
        return QStringLiteral("tatil");
    case RecordKind::Notice:
        return QStringLiteral("uyarı");
    }
    // Reached only for a value outside the enum's named kinds.
    return QString();
}

QString recordLine(const QDateTime& when, RecordKind kind, const QString& text) {
    QString line = when.toString(QLatin1String(kMomentFormat)) + u' ' + recordKindWord(kind);
    if (!text.isEmpty())
        line += u' ' + oneLine(text);
    return line;
}

std::optional<RecordEntry> parseRecordLine(const QString& line) {
    // The shortest line taken is the moment, a blank and one more character: 25 characters in all.
    if (line.size() < kMomentLength + 2 || line.at(kMomentLength) != u' ')
        return std::nullopt;
    const QDateTime when =
        QDateTime::fromString(line.left(kMomentLength), QLatin1String(kMomentFormat));
    if (!when.isValid())
        return std::nullopt;
    const QString rest = line.mid(kMomentLength + 1);
    QString kind = knownKindAtStart(rest);
    if (kind.isEmpty())
        kind = rest.section(u' ', 0, 0);
    if (kind.isEmpty())
        return std::nullopt;
    // Skips the kind and its blank: rest "el zili Salı" gives kind "el zili" and text "Salı"; a
    // rest that is only "zil" gives an empty text.
    return RecordEntry{when, kind, rest.mid(kind.size() + 1)};
}

RecordMark recordMark(const RecordEntry& entry) {
    if (entry.kind == recordKindWord(RecordKind::Failure))
        return RecordMark::Failure;
    if (entry.kind == recordKindWord(RecordKind::MissedBell))
        return RecordMark::Missed;
    if (entry.kind == recordKindWord(RecordKind::Notice))
        return RecordMark::Notice;
    return RecordMark::None;
}

} // namespace tavren
