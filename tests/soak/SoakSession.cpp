/*
 * Drives a live main window with randomly drawn user actions and compares what it shows with what
 * the core functions and the calculator table predict. RunOneAction draws a weighted action, lets
 * it act and check itself while the box watcher is armed, then applies the rules common to all
 * actions. Expected texts are worked out before the window is touched, because the old text and
 * selection are gone afterwards. Settle has to run between an act and its checks, since activation
 * and deletion are queued. Draws come from one seeded generator, so changing their number or order
 * changes what a seed replays.
 */
#include "tests/soak/SoakSession.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>

#include "about/About.h"
#include "core/ErrorBoxTexts.h"
#include "core/number/NumberRules.h"
#include "platform/MessageBoxes.h"
#include "platform/UserText.h"
#include "shell/MainMDI.h"

namespace ohmira::soak {
namespace {

constexpr int kRecentActionsKept = 40;
// Activation after a box travels through the window system's queue; a few
// passes of the event loop deliver it.
constexpr int kMostSettlingPasses = 50;

// The length is passed on because a string_view need not end in a null character.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A window of unknown class gives "?.window" or the like, so building a label never depends on
// finding a kind.
QString Label(const QMdiSubWindow& document, const QString& control) {
    const CalculatorKind* kind = KindOf(&document);
    return QStringLiteral("%1.%2").arg(QLatin1String(kind ? kind->label : "?"), control);
}

// The caption follows the name of the running executable, so it is worked out here instead of
// being a constant.
QString ErrorBoxCaption() {
    return QString::fromStdString(
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

// Gives null when no child has both this type and this name; callers test the result before using
// it.
template <class Control>
Control* ControlOf(const QMdiSubWindow& document, const QString& name) {
    return document.findChild<Control*>(name);
}

// Searches the live top-level widgets instead of relying on F_About, so a dialog that outlived a
// cleared pointer is still found.
bool AnyAboutDialogAlive() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget* window) { return qobject_cast<TF_About*>(window); });
}

}  // namespace

// Each arg() fills the lowest marker still left, so the calls must stay in the order of the
// numbers in the text.
QString Tally::Describe() const {
    return QStringLiteral(
               "solutions %1, refusals %2, faults %3, keys accepted %4, keys refused %5, "
               "pastes %6, resets %7, windows opened %8, closed %9, About shown %10 "
               "(frame left inactive after it %11)")
        .arg(solutions)
        .arg(refusals)
        .arg(faults)
        .arg(acceptedKeys)
        .arg(refusedKeys)
        .arg(pastes)
        .arg(resets)
        .arg(windowsOpened)
        .arg(windowsClosed)
        .arg(aboutShown)
        .arg(frameInactiveAfterAbout);
}

// Keeps references to the frame and its document area, so the frame must outlive the session and
// Documents() must not be null.
SoakSession::SoakSession(TMainMDI& frame, quint64 seed)
    : frame_(frame), area_(*frame.Documents()), random_(seed) {}

// The weights add up to 92, so a key is typed in about 30 of 92 actions. Changing a weight or the
// order of entries changes what an old seed replays.
const std::vector<SoakSession::WeightedAction>& SoakSession::Actions() {
    static const std::vector<WeightedAction> actions = {
        {6, &SoakSession::ChooseCalculator}, {2, &SoakSession::ArrangeDocuments},
        {1, &SoakSession::ShowAbout},        {1, &SoakSession::ChooseSystemHelp},
        {30, &SoakSession::TypeKey},         {16, &SoakSession::PutText},
        {30, &SoakSession::ClickSolve},      {2, &SoakSession::ClickReset},
        {2, &SoakSession::CloseDocument},    {2, &SoakSession::ChangeDocumentState},
    };
    return actions;
}

SoakSession::Action SoakSession::PickAction() {
    int total = 0;
    for (const WeightedAction& entry : Actions()) {
        total += entry.weight;
    }
    // The draw lies in 0 to 91 and each entry passed takes its weight off. A draw of 7 fails
    // against 6, becomes 1, and 1 is below 2, which picks ArrangeDocuments.
    int draw = random_.bounded(total);
    for (const WeightedAction& entry : Actions()) {
        if (draw < entry.weight) {
            return entry.action;
        }
        draw -= entry.weight;
    }
    // Cannot be reached while the weights are positive, because the draw is always below their
    // sum.
    Q_UNREACHABLE();
}

void SoakSession::RunOneAction() {
    ++actionNumber_;
    const AreaSnapshot before = SnapshotOfArea(area_);
    // Actions that leave this null, such as the menu commands, may not change the texts of any
    // document that was already open.
    actedOn_ = nullptr;
    answerer_.Arm();
    (this->*PickAction())();
    // Settles while the watcher is still armed, so that a box that opens late is answered too.
    Settle();
    answerer_.Disarm();
    // A failed QCOMPARE or QVERIFY returns only from the function it stands in, so the failure has
    // to be asked for here before going on.
    if (QTest::currentTestFailed()) {
        return;
    }
    CheckInvariants();
    if (QTest::currentTestFailed()) {
        return;
    }
    CheckOthersUnchanged(before);
}

void SoakSession::Log(const QString& description) {
    // The description goes in last, so a percent sign in a logged field text is not taken for a
    // marker. Callers log before they send the menu command, key or click, so a failing action is
    // already in the list.
    recent_.append(QStringLiteral("#%1 %2").arg(actionNumber_).arg(description));
    // With one entry per action, the list after action 100 holds numbers 61 to 100.
    if (recent_.size() > kRecentActionsKept) {
        recent_.removeFirst();
    }
}

// --- menu commands -------------------------------------------------------

void SoakSession::ChooseCalculator() {
    const CalculatorKind& kind = CalculatorKinds()[random_.bounded(int(CalculatorKinds().size()))];
    Log(QStringLiteral("menu %1 (%2)")
            .arg(QLatin1String(kind.menuItem), QLatin1String(kind.label)));
    const QList<QMdiSubWindow*> before = area_.subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow* existing = nullptr;
    // Looked up before the command runs, because afterwards a window that was just created could
    // not be told from an older one.
    for (QMdiSubWindow* document : before) {
        if (KindOf(document) == &kind) {
            existing = document;
        }
    }
    frame_.findChild<QAction*>(QLatin1String(kind.menuItem))->trigger();
    Settle();
    const QList<QMdiSubWindow*> after = area_.subWindowList(QMdiArea::CreationOrder);
    // A kind that is already open is only brought to the front; the list of windows must stay the
    // same.
    if (existing) {
        QCOMPARE(after, before);
        QCOMPARE(area_.activeSubWindow(), existing);
        return;
    }
    // Creation order puts a new window last. With two windows open before, there must now be
    // three, the first two unchanged. The size check also ensures that last() has an element to
    // return.
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.mid(0, before.size()), before);
    QMdiSubWindow* created = after.last();
    QCOMPARE(KindOf(created), &kind);
    QCOMPARE(area_.activeSubWindow(), created);
    QVERIFY(created->isMaximized());
    const Snapshot empty{QStringList(kind.FieldCount(), QString()),
                         QStringList(kind.markerCount, QString())};
    // Comparing descriptions instead of snapshots lets a failure print both sides as text.
    QCOMPARE(SnapshotOf(created).Describe(), empty.Describe());
    ++tally_.windowsOpened;
}

void SoakSession::ArrangeDocuments() {
    const char* item = random_.bounded(2) ? "MenuCascade" : "MenuTile";
    Log(QStringLiteral("menu %1").arg(QLatin1String(item)));
    const QList<QMdiSubWindow*> before = area_.subWindowList(QMdiArea::CreationOrder);
    frame_.findChild<QAction*>(QLatin1String(item))->trigger();
    Settle();
    // Arranging may move windows, but it must neither open, close nor reorder them in creation
    // order.
    QCOMPARE(area_.subWindowList(QMdiArea::CreationOrder), before);
}

void SoakSession::ShowAbout() {
    Log(QStringLiteral("menu A1 (About), closed by its button"));
    // The watcher's counts run on through the whole session, so only the difference from here says
    // what this command did.
    const int aboutBefore = AboutDialogsClosed();
    const int boxesBefore = answerer_.boxesSeen();
    frame_.findChild<QAction*>(QStringLiteral("A1"))->trigger();
    Settle();
    QCOMPARE(AboutDialogsClosed(), aboutBefore + 1);
    QCOMPARE(answerer_.boxesSeen(), boxesBefore);
    // Both are needed: the global pointer must be cleared and the dialog object itself must be
    // gone.
    QCOMPARE(F_About, nullptr);
    QVERIFY2(!AnyAboutDialogAlive(), "the About dialog outlived its command");
    ++tally_.aboutShown;
    // The boxes hand the activation back themselves; the About dialog leaves
    // it to the window system, which the offscreen platform does not do. The
    // user clicks back into the frame.
    if (QApplication::activeWindow() != &frame_) {
        // Counted but not treated as a failure. The frame has to be activated again here, because
        // CheckInvariants requires it to be the active window.
        ++tally_.frameInactiveAfterAbout;
        frame_.activateWindow();
        Settle();
    }
}

void SoakSession::ChooseSystemHelp() {
    Log(QStringLiteral("menu H2 (does nothing)"));
    const QList<QMdiSubWindow*> before = area_.subWindowList(QMdiArea::CreationOrder);
    const int boxesBefore = answerer_.boxesSeen();
    frame_.findChild<QAction*>(QStringLiteral("H2"))->trigger();
    Settle();
    QCOMPARE(area_.subWindowList(QMdiArea::CreationOrder), before);
    QCOMPARE(answerer_.boxesSeen(), boxesBefore);
}

// --- input into a calculator window ---------------------------------------

QMdiSubWindow* SoakSession::UsableDocument() {
    QMdiSubWindow* active = area_.activeSubWindow();
    if (!active) {
        // Opening a window uses up the whole action: callers return on null, and the input waits
        // for a later draw.
        ChooseCalculator();
        return nullptr;
    }
    // actedOn_ is still null on this path, so restoring the window may not change its texts.
    if (active->isMinimized()) {
        Log(QStringLiteral("restore minimised %1").arg(Label(*active, QStringLiteral("window"))));
        active->showNormal();
        return nullptr;
    }
    return active;
}

QLineEdit* SoakSession::FocusRandomField(QMdiSubWindow& document, const CalculatorKind& kind,
                                         int& index) {
    // The index counts from 0, as fieldVariants and Snapshot::fields do, while the names count
    // from 1: index 2 is Edit3.
    index = random_.bounded(kind.FieldCount());
    auto* field = ControlOf<QLineEdit>(document, QStringLiteral("Edit%1").arg(index + 1));
    if (field) {
        // Focus by Tab would make a line edit select all its text; focus by mouse does not. The
        // cursor is placed afterwards so that focusing cannot disturb it.
        field->setFocus(Qt::MouseFocusReason);
        PlaceCursor(*field, random_);
    }
    return field;
}

void SoakSession::TypeKey() {
    QMdiSubWindow* document = UsableDocument();
    if (!document) {
        return;
    }
    actedOn_ = document;
    const CalculatorKind& kind = *KindOf(document);
    int index = 0;
    QLineEdit* field = FocusRandomField(*document, kind, index);
    QVERIFY(field);
    const KeyStroke& stroke = RandomKeyStroke(random_);
    // One arg() call with all three texts replaces the markers in a single pass, so a percent sign
    // in the field's text does no harm.
    Log(QStringLiteral("key %1 into %2 holding \"%3\"")
            .arg(QLatin1String(stroke.label), Label(*document, field->objectName()),
                 field->text()));
    // Only a stroke that types a character can be refused, and the answer depends on the variant
    // of the field drawn.
    const bool refused = stroke.typed && !EntryKeyFilter(kind.fieldVariants[index], *stroke.typed);
    const Snapshot before = SnapshotOf(document);
    Snapshot expected = before;
    if (!refused) {
        expected.fields[index] = EditPoint(*field).AfterKey(stroke);
    }
    const int boxesBefore = answerer_.boxesSeen();
    QTest::keyClick(field, stroke.key, stroke.modifiers);
    Settle();
    if (refused) {
        ExpectOneBox(boxesBefore, platform::kRefusalCaption, Utf8(kRefusedKeyMessage));
        ++tally_.refusedKeys;
    } else {
        QCOMPARE(answerer_.boxesSeen(), boxesBefore);
        ++tally_.acceptedKeys;
    }
    // Serves both outcomes: after a refusal, expected is still the snapshot taken before the key.
    QCOMPARE(SnapshotOf(document).Describe(), expected.Describe());
}

// Text that does not come through typed characters, so no filter sees it.
void SoakSession::PasteInto(QLineEdit& field, const QString& text) {
    // The three ways must have the same effect, because PutText works out one expected text
    // without knowing which was drawn.
    switch (random_.bounded(3)) {
        case 0:
            QApplication::clipboard()->setText(text);
            field.paste();
            break;
        case 1:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        default: field.insert(text); break;
    }
}

void SoakSession::PutText() {
    QMdiSubWindow* document = UsableDocument();
    if (!document) {
        return;
    }
    actedOn_ = document;
    const CalculatorKind& kind = *KindOf(document);
    int index = 0;
    QLineEdit* field = FocusRandomField(*document, kind, index);
    QVERIFY(field);
    if (random_.bounded(2) == 0) {
        field->selectAll();  // most pastes replace what was there
    }
    const QString text = RandomFieldText(random_);
    Log(QStringLiteral("paste \"%1\" into %2 holding \"%3\"")
            .arg(text, Label(*document, field->objectName()), field->text()));
    Snapshot expected = SnapshotOf(document);
    // Read after the optional selectAll and before the paste, as the result depends on the
    // selection at this moment.
    expected.fields[index] = EditPoint(*field).Replaced(text);
    const int boxesBefore = answerer_.boxesSeen();
    PasteInto(*field, text);
    Settle();
    // Unsuitable text raises no box here; it is judged when a later ClickSolve hands the field
    // texts to the core.
    QCOMPARE(answerer_.boxesSeen(), boxesBefore);
    QCOMPARE(SnapshotOf(document).Describe(), expected.Describe());
    ++tally_.pastes;
}

void SoakSession::ClickSolve() {
    QMdiSubWindow* document = UsableDocument();
    if (!document) {
        return;
    }
    actedOn_ = document;
    const CalculatorKind& kind = *KindOf(document);
    const SolveButton& button = kind.solveButtons[random_.bounded(int(kind.solveButtons.size()))];
    auto* control = ControlOf<QAbstractButton>(*document, QLatin1String(button.name));
    QVERIFY(control);
    const Snapshot before = SnapshotOf(document);
    Log(QStringLiteral("click %1 with %2")
            .arg(Label(*document, control->objectName()), before.Describe()));
    // Predicted from the texts before the click, because a solution overwrites one of the fields.
    const Prediction prediction = Predict(button, before.fields);
    const int boxesBefore = answerer_.boxesSeen();
    QTest::mouseClick(control, Qt::LeftButton);
    Settle();
    QVERIFY2(!control->isDown(), "the button stayed pressed");
    CheckSolve(prediction, before, *document, boxesBefore);
    // A refusal moves the focus to a field instead, which CheckSolve has checked already.
    if (prediction.kind != Prediction::Refused) {
        QCOMPARE(QApplication::focusWidget(), control);  // the click's focus stays
    }
}

void SoakSession::CheckSolve(const Prediction& prediction, const Snapshot& before,
                             QMdiSubWindow& document, int boxesBefore) {
    const Snapshot after = SnapshotOf(&document);
    switch (prediction.kind) {
        case Prediction::Solved: {
            Snapshot expected = before;
            // The target serves as an index, so its values must follow the order of the fields
            // from 0: value 0 changes Edit1 alone. Markers are replaced as a whole set.
            expected.fields[int(prediction.solution.target)] =
                QString::fromStdString(prediction.solution.text);
            expected.markers.clear();
            for (const std::string& marker : prediction.solution.markers) {
                expected.markers.append(QString::fromStdString(marker));
            }
            QCOMPARE(answerer_.boxesSeen(), boxesBefore);
            QCOMPARE(after.Describe(), expected.Describe());
            ++tally_.solutions;
            return;
        }
        case Prediction::Refused:
            ExpectOneBox(boxesBefore, platform::kRefusalCaption,
                         QString::fromStdString(prediction.refusal.message));
            // The icon is part of what separates a refusal from a fault, which shows the critical
            // one.
            QCOMPARE(answerer_.lastBox().icon, QMessageBox::NoIcon);
            QCOMPARE(after.Describe(), before.Describe());
            ExpectFocusOn(document, FieldName(prediction.refusal.focus));
            ++tally_.refusals;
            return;
        case Prediction::Faulted:
            ExpectOneBox(boxesBefore, ErrorBoxCaption(),
                         platform::ErrorBoxDisplayText(*prediction.fault));
            QCOMPARE(answerer_.lastBox().icon, QMessageBox::Critical);
            // A fault must not leave a partial result behind, so every field and marker keeps its
            // text.
            QCOMPARE(after.Describe(), before.Describe());
            ++tally_.faults;
            return;
    }
}

void SoakSession::ClickReset() {
    QMdiSubWindow* document = UsableDocument();
    if (!document) {
        return;
    }
    actedOn_ = document;
    const CalculatorKind& kind = *KindOf(document);
    auto* control = ControlOf<QAbstractButton>(*document, QLatin1String(kind.resetButton));
    QVERIFY(control);
    Log(QStringLiteral("click %1 (Reset)").arg(Label(*document, control->objectName())));
    const int boxesBefore = answerer_.boxesSeen();
    QTest::mouseClick(control, Qt::LeftButton);
    Settle();
    QCOMPARE(answerer_.boxesSeen(), boxesBefore);
    // Reset is held to the kind's own table, which need not match the empty texts of a new window.
    const Snapshot expected{kind.resetFields, kind.resetMarkers};
    QCOMPARE(SnapshotOf(document).Describe(), expected.Describe());
    ExpectFocusOn(*document, FieldName(kind.resetFocus));
    ++tally_.resets;
}

// --- window management ----------------------------------------------------

QMdiSubWindow* SoakSession::RandomVisibleDocument() {
    QList<QMdiSubWindow*> visible;
    for (QMdiSubWindow* document : area_.subWindowList(QMdiArea::CreationOrder)) {
        if (document->isVisible()) {
            visible.append(document);
        }
    }
    // The empty list is handled first, since there is no index to draw from it.
    return visible.isEmpty() ? nullptr : visible[random_.bounded(int(visible.size()))];
}

void SoakSession::CloseDocument() {
    QMdiSubWindow* active = area_.activeSubWindow();
    // With an active window, three draws in four close it and a draw of 0 takes a random visible
    // one. The QPointer turns null when the window is destroyed, which the check below relies on.
    QPointer<QMdiSubWindow> document =
        active && random_.bounded(4) != 0 ? active : RandomVisibleDocument();
    if (!document) {
        ChooseCalculator();
        return;
    }
    Log(QStringLiteral("close %1").arg(Label(*document, QStringLiteral("window"))));
    // Worked out before closing, while the pointer still names the window to take out of the list.
    QList<QMdiSubWindow*> expected = area_.subWindowList(QMdiArea::CreationOrder);
    expected.removeOne(document);
    document->close();
    Settle();
    QVERIFY2(document.isNull(), "a closed calculator window was not destroyed");
    QCOMPARE(area_.subWindowList(QMdiArea::CreationOrder), expected);
    ++tally_.windowsClosed;
}

// Leaves actedOn_ null, so a change of state may not alter any texts, not even those of the window
// it is applied to.
void SoakSession::ChangeDocumentState() {
    QMdiSubWindow* document = RandomVisibleDocument();
    if (!document) {
        ChooseCalculator();
        return;
    }
    const QString label = Label(*document, QStringLiteral("window"));
    switch (random_.bounded(4)) {
        case 0:
            Log(QStringLiteral("minimise %1").arg(label));
            document->showMinimized();
            break;
        case 1:
            Log(QStringLiteral("restore %1").arg(label));
            document->showNormal();
            break;
        case 2:
            Log(QStringLiteral("maximise %1").arg(label));
            document->showMaximized();
            break;
        default:
            // Only this case checks its own effect; the other three rely on the checks
            // RunOneAction makes after each action.
            Log(QStringLiteral("activate %1").arg(label));
            area_.setActiveSubWindow(document);
            Settle();
            QCOMPARE(area_.activeSubWindow(), document);
            break;
    }
}

// --- checks ---------------------------------------------------------------

void SoakSession::Settle() {
    // processEvents() does not reliably carry out deferred deletions, so they are sent explicitly,
    // and again at the end for those queued by the passes between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // Stops as soon as the frame is active. The limit keeps a frame that never becomes active from
    // hanging the run; CheckInvariants then reports it.
    for (int pass = 0; pass < kMostSettlingPasses && QApplication::activeWindow() != &frame_;
         ++pass) {
        QApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SoakSession::CheckInvariants() {
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Compares all dialogs closed with the About dialogs among them: three closed with only two of
    // them About would fail.
    QCOMPARE(answerer_.dialogsClosed().size(), qsizetype(AboutDialogsClosed()));  // no other modal
    QCOMPARE(QApplication::activeWindow(), &frame_);
    QList<const CalculatorKind*> seen;
    for (QMdiSubWindow* document : area_.subWindowList(QMdiArea::CreationOrder)) {
        const CalculatorKind* kind = KindOf(document);
        QVERIFY2(kind, qPrintable(QStringLiteral("unknown document class %1")
                                      .arg(QLatin1String(document->metaObject()->className()))));
        QVERIFY2(!seen.contains(kind),
                 qPrintable(QStringLiteral("two %1 windows").arg(QLatin1String(kind->label))));
        seen.append(kind);
        const Snapshot texts = SnapshotOf(document);
        // Later actions index these lists by field number, so their sizes must match the table.
        QCOMPARE(texts.fields.size(), kind->FieldCount());
        QCOMPARE(texts.markers.size(), kind->markerCount);
    }
}

void SoakSession::CheckOthersUnchanged(const AreaSnapshot& before) {
    for (const auto& [document, texts] : before) {
        // A window closed meanwhile reads as null and is skipped; one opened meanwhile is not in
        // the earlier snapshot at all.
        if (document && document != actedOn_) {
            QCOMPARE(SnapshotOf(document).Describe(), texts.Describe());
        }
    }
}

void SoakSession::ExpectOneBox(int boxesBefore, const QString& caption, const QString& text) {
    QCOMPARE(answerer_.boxesSeen(), boxesBefore + 1);
    QCOMPARE(answerer_.lastBox().caption, caption);
    QCOMPARE(answerer_.lastBox().text, text);
}

void SoakSession::ExpectFocusOn(const QMdiSubWindow& document, const QString& fieldName) {
    const QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), fieldName);
    // The name alone is not enough, because windows of different kinds use the same field names.
    QVERIFY(document.isAncestorOf(focused));
}

int SoakSession::AboutDialogsClosed() const {
    return int(answerer_.dialogsClosed().count(QStringLiteral("TF_About")));
}

}  // namespace ohmira::soak
