// The daily-text reader on a 1 MB rich-text file made here, written the way a word processor
// writes a long Turkish text: font and colour tables, a style sheet, document information,
// paragraphs of formatted runs with code-page escapes and \u characters, and pictures in hex.
//
//   build/bench/rtf_reader/bench_rtf_reader

#include "panels/DailyText.h"
#include "panels/RichTextWriter.h"
#include "panels/RtfReader.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kFileSize = 1024 * 1024;

QByteArray paragraph(int n) {
    QByteArray text = "\\pard\\plain\\sa200\\sl276\\slmult1";
    text += n % 5 == 0 ? "\\qc" : n % 7 == 0 ? "\\qj" : "\\ql";
    text += "\\f" + QByteArray::number(n % 3) + "\\fs" + QByteArray::number(20 + 2 * (n % 4));
    text += " {\\b G\\'fcn\\'fcn s\\'f6z\\'fc " + QByteArray::number(n) + ":}";
    text += " Ak\\'fdll\\'fd \\'f6\\'f0renci {\\i \\'e7al\\'fd\\'fe\\'fdr}, ";
    text += "{\\cf" + QByteArray::number(1 + n % 3) + "\\ul \\u304\\'dd\\u351\\'fei}";
    text += " ertesi g\\u252\\'fcne b\\u305\\'fdrakmaz;{\\strike  eski} ";
    text += "{\\highlight2 \\u286\\'d0\\u220\\'dc\\u350\\'de\\u214\\'d6\\u199\\'c7} \\'fe\\'fdk.";
    text += "\\line ikinci sat\\'fdr\\tab sekme\\par\r\n";
    return text;
}

QByteArray picture(int n) {
    QByteArray hex = "{\\*\\shppict{\\pict\\picw64\\pich64\\pngblip\r\n";
    for (int line = 0; line < 16; ++line) {
        for (int i = 0; i < 64; ++i)
            hex += "0123456789abcdef"[(n + line + i) % 16];
        hex += "\r\n";
    }
    return hex + "}}";
}

QByteArray makeFile() {
    QByteArray file =
        "{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055"
        "{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}{\\f1\\froman\\fcharset162 Times New "
        "Roman;}{\\f2\\fnil\\fcharset162{\\*\\panose 020f0502020204030204}Calibri;}}\r\n"
        "{\\colortbl ;\\red192\\green0\\blue0;\\red255\\green255\\blue0;\\red0\\green77\\blue187;}"
        "\r\n{\\stylesheet{\\s0\\snext0\\f0\\fs22 Normal;}{\\s1\\sbasedon0\\b\\fs32 "
        "Heading;}}\r\n{\\info{\\author \\'d6\\'f0retmen}{\\creatim\\yr2024\\mo9\\dy2}}"
        "{\\*\\generator Tavren bench}\\viewkind4\\uc1\r\n";
    for (int n = 0; file.size() < kFileSize; ++n) {
        file += paragraph(n);
        if (n % 20 == 19)
            file += picture(n);
    }
    return file + "}";
}

const QByteArray& file() {
    static const QByteArray bytes = makeFile();
    return bytes;
}

// The reader alone: bytes to paragraphs of formatted runs.
void BM_RtfReader(benchmark::State& state) {
    const QByteArray& bytes = file();
    for (auto _ : state) {
        std::optional<tavren::RichText> text = tavren::RtfReader::read(bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

// What the box gets: the reader and the document the text box shows.
void BM_DailyTextToDocument(benchmark::State& state) {
    const QByteArray& bytes = file();
    for (auto _ : state) {
        QTextDocument document;
        tavren::writeRichText(tavren::readDailyText(bytes), document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_RtfReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyTextToDocument)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
