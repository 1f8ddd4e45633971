// The windows' cost in process, under the offscreen platform unless another
// is asked for:
//  - one solve click (Vout of the series divider), from the click to the
//    target field and markers written, and with the repaint that follows;
//    beside it the core's SolveVout alone on the same texts;
//  - resident memory right after start-up (frame and one series window) and
//    after 10,000 solve clicks, each followed by its pass of the event loop,
//    and what a further 10,000 clicks add.
//  - the parts view following a field: R1 of a series window changes, and
//    the open view reads the fields again and shows its sheet anew, alone
//    and with the repaint that follows;
//  - the same view following Vin, or its own series box, while R1 and R2
//    hold readable 10 MiB texts, which the view must not read again at
//    every keystroke or choice;
//  - a drawer file of 5,000 lines and one of 10 MiB of junk, loaded into
//    the drawer's window and shown;
//  - 10 MiB pasted into the drawer's editor: the key, the window's longest
//    stall while the paste is read, and the time until its values are in;
//  - the regulator's pair finder at E96 answering a change of its device;
//  - a load typed into the divider's pair finder (E96, one part or legs of
//    two) and into its parts view: the window answers anew and repaints.
// Targets: a solve click under 1 ms; no memory growth (ratio about 1); the
// parts view's recomputation on a field change under 1 ms, and under 5 ms
// beside the 10 MiB texts; a drawer file loaded under 1 s; the 10 MiB
// paste's key and the longest stall after it each under 50 ms; a device
// change or a load typed answered under 5 ms with one part per leg, under
// 50 ms with legs of two.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "bench/gui/ResidentMemory.h"
#include "core/SeriesDividerCalc.h"
#include "shell/MainMDI.h"
#include "shell/OhmiraApplication.h"
#include "windows/Drawer.h"
#include "windows/DrawerEditor.h"
#include "windows/EntryField.h"
#include "windows/ToolWindows.h"

namespace {

const ohmira::SeriesDividerCalc::Texts kTexts{"12", "", "1000", "2200"};
// The input voltage alternates, so that every click writes new texts: a
// marker given the text it already shows would do no work.
const char* const kInputVoltages[] = {"12", "15"};
const char* const kExpectedVout[] = {"8.25", "10.31"};  // shown with two decimals
constexpr int kMemoryClicks = 10'000;

struct Memory {
    double peakMiB;
    double residentMiB;
};

Memory MemoryNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {usage.ru_maxrss / 1024.0, ohmira::bench::ResidentMiB()};
}

// The main window with one series window whose fields hold kTexts.
class SeriesWindowSession {
public:
    SeriesWindowSession() {
        frame_.show();
        frame_.findChild<QAction*>(QStringLiteral("K1"))->trigger();
        QApplication::processEvents();
        document_ = frame_.Documents()->activeSubWindow();
        for (int i = 0; i < int(kTexts.size()); ++i) {
            Field(i)->setText(QString::fromStdString(kTexts[i]));
        }
        solveVout_ = document_->findChild<QAbstractButton*>(QStringLiteral("Button2"));
        QApplication::processEvents();
    }

    void SetInputVoltage(int turn) { Field(0)->setText(QLatin1String(kInputVoltages[turn % 2])); }
    void ClickSolve() { QTest::mouseClick(solveVout_, Qt::LeftButton); }
    // The button's click signal alone, without the mouse press and the
    // repaint of the pressed button that Qt does at once.
    void PressSolveByCall() { solveVout_->click(); }
    bool ShowsVoutFor(int turn) const {
        return Field(1)->text() == QLatin1String(kExpectedVout[turn % 2]);
    }

private:
    QLineEdit* Field(int index) const {
        return document_->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(index + 1));
    }

public:
    TMainMDI& Frame() { return frame_; }

private:
    TMainMDI frame_;
    QMdiSubWindow* document_ = nullptr;
    QAbstractButton* solveVout_ = nullptr;
};

SeriesWindowSession* g_session = nullptr;
Memory g_afterStartup{};

void ClickAndLetTheLoopRun(int clicks) {
    for (int turn = 0; turn < clicks; ++turn) {
        g_session->SetInputVoltage(turn);
        g_session->ClickSolve();
        QApplication::processEvents();
    }
}

// Registered first, so that "after" counts these clicks and nothing else.
// A second batch tells growth from the first use of caches (glyphs, fonts).
void BM_MemoryAfterSolveClicks(benchmark::State& state) {
    Memory after{};
    Memory afterSecondBatch{};
    for (auto _ : state) {
        ClickAndLetTheLoopRun(kMemoryClicks);
        after = MemoryNow();
        ClickAndLetTheLoopRun(kMemoryClicks);
        afterSecondBatch = MemoryNow();
    }
    state.counters["startup_peak_MiB"] = g_afterStartup.peakMiB;
    state.counters["startup_rss_MiB"] = g_afterStartup.residentMiB;
    state.counters["after_peak_MiB"] = after.peakMiB;
    state.counters["after_rss_MiB"] = after.residentMiB;
    state.counters["peak_ratio"] = after.peakMiB / g_afterStartup.peakMiB;
    state.counters["rss_ratio"] = after.residentMiB / g_afterStartup.residentMiB;
    state.counters["rss_growth_next_10k_KiB"] =
        (afterSecondBatch.residentMiB - after.residentMiB) * 1024;
}
BENCHMARK(BM_MemoryAfterSolveClicks)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

enum class Press { Mouse, MouseAndRepaint, Call };

template <Press press>
void SolveClick(benchmark::State& state) {
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_session->SetInputVoltage(++turn);
        state.ResumeTiming();
        if constexpr (press == Press::Call) {
            g_session->PressSolveByCall();
        } else {
            g_session->ClickSolve();
        }
        if constexpr (press == Press::MouseAndRepaint) {
            QApplication::processEvents();
        }
    }
    if (!g_session->ShowsVoutFor(turn)) {
        state.SkipWithError("the click did not write the expected result");
    }
}

// From the click to the target field and the markers written.
void BM_SolveClick(benchmark::State& state) { SolveClick<Press::Mouse>(state); }
BENCHMARK(BM_SolveClick)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same, and the event loop's pass that repaints what changed.
void BM_SolveClickAndRepaint(benchmark::State& state) { SolveClick<Press::MouseAndRepaint>(state); }
BENCHMARK(BM_SolveClickAndRepaint)->UseRealTime()->Unit(benchmark::kMicrosecond);

// QAbstractButton::click(): the window's command without the mouse's share.
void BM_SolveButtonCall(benchmark::State& state) { SolveClick<Press::Call>(state); }
BENCHMARK(BM_SolveButtonCall)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A series window with its parts view opened from R1's menu as a person
// opens it; one field then alternates between two texts, and the view's
// result line names the Vout each gives.
struct ViewTurns {
    const char* field;
    const char* texts[2];
    QString shownInResult[2];
};

class PartsViewSession {
public:
    PartsViewSession(TMainMDI& frame, const QStringList& fields, ViewTurns turns)
        : turns_(std::move(turns)) {
        frame.findChild<QAction*>(QStringLiteral("K1"))->trigger();
        QApplication::processEvents();
        QMdiSubWindow* document = frame.Documents()->activeSubWindow();
        const auto field = [document](const QString& name) {
            return document->findChild<ohmira::windows::EntryField*>(name);
        };
        for (const QString& assignment : fields) {
            const qsizetype equals = assignment.indexOf(QLatin1Char('='));
            field(assignment.left(equals))->SetWholeText(assignment.mid(equals + 1));
        }
        changing_ = field(QLatin1String(turns_.field));
        changing_->SetWholeText(QLatin1String(turns_.texts[0]));
        OpenFromMenu(field(QStringLiteral("Edit3")));
        view_ = document->findChild<QWidget*>(QStringLiteral("PartsView"));
        result_ = view_ ? view_->findChild<QLabel*>(QStringLiteral("Result")) : nullptr;
        QApplication::processEvents();
    }

    bool IsOpen() const { return result_ != nullptr && view_->isVisible(); }
    void Turn(int turn) { changing_->SetWholeText(QLatin1String(turns_.texts[turn % 2])); }
    bool Shows(int turn) const { return result_->text().contains(turns_.shownInResult[turn % 2]); }
    QComboBox* SeriesBox() const { return view_->findChild<QComboBox*>(QStringLiteral("Series")); }
    QString ResultLine() const { return result_->text(); }

private:
    static void OpenFromMenu(QLineEdit* field) {
        field->setFocus(Qt::OtherFocusReason);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            if (action->text() == ohmira::windows::kShowParts) action->trigger();
        menu->close();
    }

    ViewTurns turns_;
    ohmira::windows::EntryField* changing_ = nullptr;
    QWidget* view_ = nullptr;
    QLabel* result_ = nullptr;
};

TMainMDI* g_frame = nullptr;

template <bool repaint>
void PartsViewFollows(benchmark::State& state, PartsViewSession& session) {
    if (!session.IsOpen()) {
        state.SkipWithError("the parts view did not open from the field's menu");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        session.Turn(++turn);
        if constexpr (repaint) QApplication::processEvents();
    }
    if (!session.Shows(turn)) state.SkipWithError("the view did not follow the field");
}

// Vin 12, R2 2200 and R1 alternating between 1000 and 1500.
PartsViewSession& AlternatingR1() {
    static PartsViewSession session(
        *g_frame, {"Edit1=12", "Edit4=2200"},
        {"Edit3",
         {"1000", "1500"},
         {QStringLiteral("典型 8.25 V"), QStringLiteral("典型 7.14 V")}});
    return session;
}

// From the field's change to the view's sheet made and its labels set.
void BM_PartsViewFollowsField(benchmark::State& state) {
    PartsViewFollows<false>(state, AlternatingR1());
}
BENCHMARK(BM_PartsViewFollowsField)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same, and the event loop's pass that repaints the calculator and the view.
void BM_PartsViewFollowsFieldAndRepaint(benchmark::State& state) {
    PartsViewFollows<true>(state, AlternatingR1());
}
BENCHMARK(BM_PartsViewFollowsFieldAndRepaint)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Readable 10 MiB texts in R1 and R2 (zeros before 1000); Vin alternates.
PartsViewSession& BesideLongTexts() {
    const QString longThousand = QString((10 << 20) - 4, u'0') + QStringLiteral("1000");
    static PartsViewSession session(
        *g_frame, {"Edit3=" + longThousand, "Edit4=" + longThousand},
        {"Edit1", {"12", "15"}, {QStringLiteral("典型 6.00 V"), QStringLiteral("典型 7.50 V")}});
    return session;
}

// A keystroke's worth: Vin changed beside the long texts, and the repaint.
void BM_PartsViewFollowsVinBesideLongTexts(benchmark::State& state) {
    PartsViewFollows<true>(state, BesideLongTexts());
}
BENCHMARK(BM_PartsViewFollowsVinBesideLongTexts)->UseRealTime()->Unit(benchmark::kMillisecond);

// The view's series changed between E24 and E96 beside the long texts, and the repaint.
void BM_PartsViewSeriesBesideLongTexts(benchmark::State& state) {
    PartsViewSession& session = BesideLongTexts();
    QComboBox* series = session.IsOpen() ? session.SeriesBox() : nullptr;
    if (!series) {
        state.SkipWithError("the parts view and its series box did not open");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        series->setCurrentIndex(++turn % 2);
        QApplication::processEvents();
    }
    if (!session.ResultLine().contains(QStringLiteral("典型")))
        state.SkipWithError("the view shows no result beside the long texts");
}
BENCHMARK(BM_PartsViewSeriesBesideLongTexts)->UseRealTime()->Unit(benchmark::kMillisecond);

// The regulator's pair finder over Vout 5 V at E96, opened from the
// field's menu; its device box alternates between the LM1117-ADJ and the
// 0.8 V feedback reference, and the finder answers anew each time, with one
// part per leg (target < 5 ms) and with legs of two (target < 50 ms).
class DeviceSession {
public:
    explicit DeviceSession(TMainMDI& frame) {
        frame.findChild<QAction*>(QStringLiteral("MenuWindow"))->trigger();
        QApplication::processEvents();
        QMdiSubWindow* document = frame.Documents()->activeSubWindow();
        auto* vout = document->findChild<ohmira::windows::EntryField*>(QStringLiteral("Edit1"));
        vout->SetWholeText(QStringLiteral("5"));
        vout->setFocus(Qt::OtherFocusReason);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                vout->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(vout, &event);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->text() == ohmira::windows::kFindPairs) action->trigger();
            menu->close();
        }
        finder_ = document->findChild<QWidget*>(QStringLiteral("PairFinder"));
        if (!finder_) return;
        devices_ = finder_->findChild<QComboBox*>(QStringLiteral("Device"));
        legsOfTwo_ = finder_->findChild<QAbstractButton*>(QStringLiteral("LegsOfTwo"));
        auto* series = finder_->findChild<QComboBox*>(QStringLiteral("Series"));
        if (series)
            series->setCurrentIndex(series->findText(QStringLiteral("E96"), Qt::MatchStartsWith));
        QApplication::processEvents();
    }
    bool IsOpen() const { return devices_ && legsOfTwo_; }
    void LegsOfTwo(bool on) { legsOfTwo_->setChecked(on); }
    void Turn(int turn) { devices_->setCurrentIndex(turn % 2 ? 4 : 8); }

private:
    QWidget* finder_ = nullptr;
    QComboBox* devices_ = nullptr;
    QAbstractButton* legsOfTwo_ = nullptr;
};

void BM_PairFinderDeviceChange(benchmark::State& state) {
    static DeviceSession session(*g_frame);
    if (!session.IsOpen()) {
        state.SkipWithError("the regulator's pair finder and its device box did not open");
        return;
    }
    session.LegsOfTwo(state.range(0) == 2);
    int turn = 0;
    for (auto _ : state) {
        session.Turn(++turn);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PairFinderDeviceChange)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// A divider from 12 V to 4 V over 10k and 10k with a tool window opened from
// a field's menu as a person opens it; its load box alternates between two
// loads, and the window's line `shown` names what the second gives.
class LoadedDividerSession {
public:
    LoadedDividerSession(TMainMDI& frame, const QString& field, const QString& command,
                         const char* window) {
        frame.findChild<QAction*>(QStringLiteral("K1"))->trigger();
        QApplication::processEvents();
        QMdiSubWindow* document = frame.Documents()->activeSubWindow();
        for (const auto& [name, text] : {std::pair{"Edit1", "12"}, std::pair{"Edit2", "4"},
                                         std::pair{"Edit3", "10000"}, std::pair{"Edit4", "10000"}})
            document->findChild<ohmira::windows::EntryField*>(QLatin1String(name))
                ->SetWholeText(QLatin1String(text));
        auto* entry = document->findChild<QLineEdit*>(field);
        entry->setFocus(Qt::OtherFocusReason);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                entry->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(entry, &event);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->text() == command) action->trigger();
            menu->close();
        }
        window_ = document->findChild<QWidget*>(QLatin1String(window));
        load_ = window_ ? window_->findChild<QLineEdit*>(QStringLiteral("Load")) : nullptr;
        QApplication::processEvents();
    }

    QWidget* Window() const { return window_; }
    bool IsOpen() const { return load_ != nullptr && window_->isVisible(); }
    void Turn(int turn) {
        load_->setText(turn % 2 ? QStringLiteral("4k7") : QStringLiteral("10k"));
    }

private:
    QWidget* window_ = nullptr;
    QLineEdit* load_ = nullptr;
};

void LoadTyped(benchmark::State& state, LoadedDividerSession& session, const char* label,
               const QString& shown) {
    if (!session.IsOpen()) {
        state.SkipWithError("the tool window did not open from the field's menu");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        session.Turn(++turn);
        QApplication::processEvents();
    }
    session.Turn(1);
    QApplication::processEvents();
    if (!session.Window()->findChild<QLabel*>(QLatin1String(label))->text().contains(shown))
        state.SkipWithError("the window did not follow the load");
}

// The pair finder at E96, with one part a leg (0) or legs of two (1).
void BM_PairFinderLoadTyped(benchmark::State& state) {
    static LoadedDividerSession session(*g_frame, QStringLiteral("Edit2"),
                                        ohmira::windows::kFindPairs, "PairFinder");
    if (QWidget* finder = session.Window()) {
        auto* series = finder->findChild<QComboBox*>(QStringLiteral("Series"));
        series->setCurrentIndex(series->findText(QStringLiteral("E96"), Qt::MatchStartsWith));
        finder->findChild<QCheckBox*>(QStringLiteral("LegsOfTwo"))->setChecked(state.range(0) != 0);
    }
    LoadTyped(state, session, "Goal", QStringLiteral("负载 R_L 4.7 kΩ"));
}
BENCHMARK(BM_PairFinderLoadTyped)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The parts view: 12 V into 10k over 10k ∥ 4.7k gives 2.91 V.
void BM_PartsViewLoadTyped(benchmark::State& state) {
    static LoadedDividerSession session(*g_frame, QStringLiteral("Edit3"),
                                        ohmira::windows::kShowParts, "PartsView");
    LoadTyped(state, session, "Result", QStringLiteral("典型 2.91 V"));
}
BENCHMARK(BM_PartsViewLoadTyped)->UseRealTime()->Unit(benchmark::kMillisecond);

// A drawer file loaded into the drawer's window: read, kept and shown.
class DrawerFiles {
public:
    DrawerFiles() {
        // 5,000 lines, each a value of its own in one of the trade's notations;
        // 10 MiB of junk.
        QByteArray lines;
        const char* const units[] = {"", "R", " Ω", "Ω  # a comment"};
        for (int i = 0; i < 5000; ++i) lines += QByteArray::number(1000 + i) + units[i % 4] + '\n';
        Write(QStringLiteral("lines.txt"), lines);
        QByteArray junk;
        junk.reserve(10 << 20);
        quint32 state = 12345;
        while (junk.size() < (10 << 20)) {
            state = state * 1664525u + 1013904223u;
            junk += char(state >> 24);
        }
        Write(QStringLiteral("junk.bin"), junk);
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }

private:
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(Path(name));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QTemporaryDir folder_;
};

template <bool junk>
void LoadDrawerFile(benchmark::State& state) {
    static DrawerFiles files;
    QMdiSubWindow* calculator = g_frame->Documents()->activeSubWindow();
    auto* editor = new ohmira::windows::DrawerEditor(calculator, ohmira::windows::Drawer::Shared());
    editor->show();
    const QString path =
        files.Path(junk ? QStringLiteral("junk.bin") : QStringLiteral("lines.txt"));
    for (auto _ : state) {
        state.PauseTiming();  // each load meets an empty drawer
        ohmira::windows::Drawer::Shared().SetText(QString());
        QApplication::processEvents();
        state.ResumeTiming();
        editor->LoadFromFile(path);
        QApplication::processEvents();
    }
    const std::size_t values = ohmira::windows::Drawer::Shared().Reading().values.size();
    if (!junk && values != 5000) state.SkipWithError("the 5,000 lines did not all load");
    delete editor;
}

// A drawer of 5,000 lines and 10 MiB of junk, each loaded and shown with the
// repaint. Target: under 1 s each.
void BM_DrawerLoad5000Lines(benchmark::State& state) { LoadDrawerFile<false>(state); }
BENCHMARK(BM_DrawerLoad5000Lines)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_DrawerLoad10MiBJunk(benchmark::State& state) { LoadDrawerFile<true>(state); }
BENCHMARK(BM_DrawerLoad10MiBJunk)->UseRealTime()->Unit(benchmark::kMillisecond);

// 10 MiB pasted into the drawer's editor (Shift+Insert), then read once
// typing pauses. A heartbeat timer of 1 ms measures the window's longest
// stall from the key to the drawer's new values: the paste itself, which
// the editor lays out, and the reading, which must not block the window.
void BM_DrawerPaste10MiB(benchmark::State& state) {
    QMdiSubWindow* calculator = g_frame->Documents()->activeSubWindow();
    auto* editor = new ohmira::windows::DrawerEditor(calculator, ohmira::windows::Drawer::Shared());
    editor->show();
    auto* text = editor->findChild<QPlainTextEdit*>(QStringLiteral("DrawerText"));
    QString pasted;
    for (int line = 0; pasted.size() < (10 << 20); ++line)
        pasted += line % 1000 == 0 ? QStringLiteral("4k7 # 电阻\n")
                                   : QStringLiteral("xyz 1N4148 junk, more junk 12.5.0 Ω;\n");
    QApplication::clipboard()->setText(pasted);
    double pasteMs = 0, longestStallMs = 0, readMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ohmira::windows::Drawer::Shared().SetText(QString());
        QApplication::processEvents();
        text->setFocus(Qt::OtherFocusReason);
        state.ResumeTiming();
        QElapsedTimer since;
        since.start();
        QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
        pasteMs = since.nsecsElapsed() / 1e6;
        QElapsedTimer beat;
        beat.start();
        double longest = 0;
        QTimer heart;
        heart.setInterval(1);
        QObject::connect(&heart, &QTimer::timeout, [&] {
            longest = std::max(longest, beat.nsecsElapsed() / 1e6);
            beat.restart();
        });
        heart.start();
        while (ohmira::windows::Drawer::Shared().Reading().values.empty() &&
               since.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        readMs = since.nsecsElapsed() / 1e6;
        longestStallMs = longest;
    }
    if (ohmira::windows::Drawer::Shared().Reading().values != std::vector<double>{4700})
        state.SkipWithError("the pasted text was not read");
    state.counters["paste_ms"] = pasteMs;
    state.counters["longest_stall_ms"] = longestStallMs;
    state.counters["until_read_ms"] = readMs;
    delete editor;
    ohmira::windows::Drawer::Shared().SetText(QString());
}
BENCHMARK(BM_DrawerPaste10MiB)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the core's command alone on the same texts.
void BM_CoreSolveVout(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ohmira::SeriesDividerCalc::SolveVout(kTexts));
    }
}
BENCHMARK(BM_CoreSolveVout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ohmira::shell::OhmiraApplication application(argc, argv);
    SeriesWindowSession session;
    g_session = &session;
    g_frame = &session.Frame();
    g_afterStartup = MemoryNow();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
