// Huge pasted texts in a series window, timed phase by phase as a person
// meets them, under the offscreen platform unless another is asked for:
//  - paste: Shift+Insert of the clipboard's text into R1, with the repaint;
//  - solve to box: the Vin button with that unreadable R1, until the error
//    box is up and laid out; then the box answered and the window repainted;
//  - solve to markers: the same button with a readable text of that size
//    (zeros before 1000), until the field and markers are written and painted;
//  - Reset, with the repaint;
//  - resident memory before the paste, after it, and after Reset, over
//    several rounds, to show what a Reset gives back and that rounds add nothing.
// Targets: 10 MB paste under 2 s and solve to box under 1 s; 1 MB each under
// 200 ms; after Reset within 20% of before the paste; no growth over rounds.
//
// Usage: ohmira_long_text_bench [--rounds N] [MiB ...]   (default: 3 rounds of 1 and 10)

#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/gui/ResidentMemory.h"
#include "shell/MainMDI.h"
#include "shell/OhmiraApplication.h"

namespace {

int g_rounds = 3;

using ohmira::bench::ResidentMiB;

// Prose with Chinese and an omega in it, as pasted from a document: unreadable.
QString ProseOfSize(qsizetype bytes) {
    const QString piece = QStringLiteral("The quick brown fox 电阻 jumps over 12.5 Ω; ");
    const qsizetype pieceBytes = piece.toUtf8().size();
    QString text;
    text.reserve(bytes);
    for (qsizetype size = 0; size + pieceBytes <= bytes; size += pieceBytes) {
        text += piece;
    }
    return text;
}

// A readable number of the size: leading zeros before 1000.
QString NumberOfSize(qsizetype bytes) { return QString(bytes - 4, u'0') + QStringLiteral("1000"); }

double Milliseconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

struct BoxTimes {
    double toBoxMs = -1;
    double answeredMs = -1;
    int boxHeight = 0;
};

class SeriesWindow {
public:
    SeriesWindow() {
        frame_.show();
        frame_.findChild<QAction*>(QStringLiteral("K1"))->trigger();
        QApplication::processEvents();
        document_ = frame_.Documents()->activeSubWindow();
    }

    QLineEdit* Field(const char* name) const {
        return document_->findChild<QLineEdit*>(QLatin1String(name));
    }
    QAbstractButton* Button(const char* name) const {
        return document_->findChild<QAbstractButton*>(QLatin1String(name));
    }

    double Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QLineEdit* r1 = Field("Edit3");
        r1->setFocus();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(r1, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::processEvents();
        return Milliseconds(timer);
    }

    // Clicks the button; a timer in the box's own loop notes when it is up.
    BoxTimes ClickToBox(const char* button) {
        BoxTimes times;
        QElapsedTimer timer;
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && times.toBoxMs < 0) {
                times.toBoxMs = Milliseconds(timer);
                times.boxHeight = box->frameGeometry().height();
                box->button(QMessageBox::Ok)->click();
            }
        });
        watcher.start();
        timer.start();
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QApplication::processEvents();
        times.answeredMs = Milliseconds(timer);
        return times;
    }

    double Click(const char* button) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QApplication::processEvents();
        return Milliseconds(timer);
    }

private:
    TMainMDI frame_;
    QMdiSubWindow* document_ = nullptr;
};

void RunSize(SeriesWindow& window, double mib) {
    const auto bytes = qsizetype(mib * (1 << 20));
    const QString prose = ProseOfSize(bytes);
    const QString number = NumberOfSize(bytes);
    for (int round = 1; round <= g_rounds; ++round) {
        window.Field("Edit2")->setText(QStringLiteral("5"));
        window.Field("Edit4")->setText(QStringLiteral("2000"));
        QApplication::processEvents();
        const double before = ResidentMiB();
        const double pasteMs = window.Paste(prose);
        const double afterPaste = ResidentMiB();
        const BoxTimes box = window.ClickToBox("Button1");
        const double afterBox = ResidentMiB();
        const double pasteNumberMs = window.Paste(number);
        const double toMarkersMs = window.Click("Button1");
        const double afterMarkers = ResidentMiB();
        const double resetMs = window.Click("Button5");
        const double afterReset = ResidentMiB();
        std::printf(
            "%5.1f MiB round %d | paste %8.1f ms | solve to box %8.1f ms (answered %8.1f ms, box "
            "%d px high) | paste number %8.1f ms, solve to markers %8.1f ms | Reset %7.1f ms | "
            "RSS MiB before %.1f, pasted %.1f, box %.1f, markers %.1f, after Reset %.1f (%.2fx)\n",
            mib, round, pasteMs, box.toBoxMs, box.answeredMs, box.boxHeight, pasteNumberMs,
            toMarkersMs, resetMs, before, afterPaste, afterBox, afterMarkers, afterReset,
            afterReset / before);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ohmira::shell::OhmiraApplication application(argc, argv);
    std::vector<double> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            g_rounds = std::atoi(argv[++i]);
        } else {
            sizes.push_back(std::atof(argv[i]));
        }
    }
    if (sizes.empty()) {
        sizes = {1, 10};
    }
    SeriesWindow window;
    for (double mib : sizes) {
        RunSize(window, mib);
    }
    return 0;
}
