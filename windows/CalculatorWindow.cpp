#include "windows/CalculatorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>

#include "platform/ButtonFace.h"
#include "platform/CommandGuard.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalSettings.h"
#include "resources/Icons.h"
#include "resources/PictureVariants.h"
#include "windows/AccessibleNames.h"
#include "windows/FieldMenus.h"
#include "windows/LiveCircuit.h"
#include "windows/TextStyles.h"

namespace ohmira::windows {
namespace {

// The content reaches the group frame's right and bottom edges.
const QRect kGroupGeometry(16, 24, 433, 345);
const QSize kContentSize(kGroupGeometry.right() + 1, kGroupGeometry.bottom() + 1);

// A fixed-size page in a scroll area: controls never move or stretch, and a
// client area smaller than the page shows scroll bars.
QWidget* MakeScrolledPage(QMdiSubWindow& window) {
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(false);
    auto* page = new QWidget;
    page->setFixedSize(kContentSize);
    page->setAutoFillBackground(true);
    scroller->setWidget(page);
    window.setWidget(scroller);
    return page;
}

// The group frame of the desktop the program was made for: an etched line
// with the caption on its top edge and no fill of its own, so the window's
// colour shows through it and the opaque unit labels blend in. Only the frame
// takes this style; its controls keep the application's.
QStyle& EtchedGroupFrameStyle() {
    static QStyle* const style = [] {
        QStyle* made = QStyleFactory::create(QStringLiteral("Windows"));
        made->setParent(qApp);
        return made;
    }();
    return *style;
}

std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field); }

}  // namespace

CalculatorWindow::CalculatorWindow(const CalculatorDescription& description)
    : description_(description),
      fields_(description.rows.size()),
      buttons_(description.rows.size()),
      markers_(description.rows.size()) {
    setWindowTitle(description.caption);
    setWindowIcon(resources::LeafIcon());
    platform::PaintInButtonFace(*this);
    QWidget* page = MakeScrolledPage(*this);
    GroupBox1 = new QGroupBox(description.groupTitle, page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(kGroupGeometry);
    GroupBox1->setStyle(&EtchedGroupFrameStyle());
    ApplyTextStyle(*GroupBox1, TextStyle::Title);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { RememberFocus(now); });
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            &CalculatorWindow::ReturnFocusOnActivation);
    TidySystemMenu();
    BuildControls();
    WireControls();
    DescribeControls();
    SetTabOrder();
    RoleMap<EntryField*> fields;
    for (const auto& [role, field] : description.roles.fields) fields[role] = FieldOf(field);
    auto* circuit = new LiveCircuit(description.roles.kind, fields, this);
    new FieldMenus(this, *circuit);
}

CalculatorWindow::~CalculatorWindow() {
    // QWidget's destructor deletes the controls and so moves the focus, and
    // QMdiSubWindow's announces a minimised window's last state change; this
    // part of the window is gone by then and must no longer hear of either.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
}

// The system menu offers what a document window's menu offers on the desktop
// the program was made for: no "stay on top", and Ctrl+F4 as the close key
// from any control of the window, fields included. Qt's own close key on X11,
// Ctrl+W, is dropped, so that one key closes the window whatever has the focus.
void CalculatorWindow::TidySystemMenu() {
    QMenu* menu = systemMenu();
    if (!menu) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (action->isCheckable()) {  // the only checkable entry: stay on top
            menu->removeAction(action);
        }
    }
    if (menu->actions().isEmpty()) {
        return;
    }
    QAction* close = menu->actions().constLast();  // Qt puts Close last
    close->setShortcut(kCloseKey);
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(close);  // active while the menu is closed too
}

void CalculatorWindow::FormClose() {
    setAttribute(Qt::WA_DeleteOnClose);  // destroyed once the close has been handled
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QMdiSubWindow::closeEvent(event);
}

// Tab and Shift+Tab wrap through the window itself, which passes the focus
// on to its first or last control. QMdiSubWindow would do that too, but it
// keeps the reason and replays it at every later activation, moving the
// focus one control on from where the user left it; so the window passes the
// focus on here and forgets why it came.
void CalculatorWindow::focusInEvent(QFocusEvent* event) {
    QFocusEvent forgotten(event->type(), Qt::OtherFocusReason);
    QMdiSubWindow::focusInEvent(&forgotten);
    if (event->reason() == Qt::TabFocusReason) {
        focusNextChild();
    } else if (event->reason() == Qt::BacktabFocusReason) {
        focusPreviousChild();
    }
}

EntryField* CalculatorWindow::FieldOf(Field field) const {
    Q_ASSERT(IndexOf(field) < fields_.size());
    return fields_[IndexOf(field)];
}

Marker* CalculatorWindow::MarkerOf(Field field) const {
    return IndexOf(field) < markers_.size() ? markers_[IndexOf(field)] : nullptr;
}

// In the described order, which is also the stacking order.
void CalculatorWindow::BuildControls() {
    for (const std::string_view name : description_.creationOrder) BuildControl(name);
}

void CalculatorWindow::BuildControl(std::string_view name) {
    const PicturePlace& picture = description_.picture;
    if (name == "Image1") {
        auto* area =
            new PictureArea(GroupBox1, QPixmap(resources::PictureFile(picture.path)), picture.fit);
        area->setObjectName(QStringLiteral("Image1"));
        area->setGeometry(picture.geometry);
        return;
    }
    for (const UnitLabelPlace& place : description_.unitLabels) {
        if (name != place.name) continue;
        auto* label = new QLabel(place.text, GroupBox1);
        label->setObjectName(QString::fromLatin1(place.name));
        ApplyTextStyle(*label, TextStyle::Unit);
        label->setAutoFillBackground(true);
        label->move(place.corner);
        label->adjustSize();
        return;
    }
    for (const QuantityRow& row : description_.rows) BuildRow(row, name);
    if (name == description_.reset.name) resetButton_ = MakeButton(description_.reset);
}

// The row's control of that name, if it has one.
void CalculatorWindow::BuildRow(const QuantityRow& row, std::string_view name) {
    const std::size_t index = IndexOf(row.field);
    if (name == row.entry.name) {
        auto* field = new EntryField(GroupBox1, row.variant);
        field->setObjectName(QString::fromLatin1(row.entry.name));
        ApplyTextStyle(*field, TextStyle::Field);
        field->setGeometry(row.entry.Geometry());
        fields_[index] = field;
    } else if (name == row.button.name) {
        buttons_[index] = MakeButton(row.button);
    } else if (row.marker && name == row.marker->name) {
        auto* marker = new Marker(GroupBox1, row.marker->corner, row.marker->colour);
        marker->setObjectName(QString::fromLatin1(row.marker->name));
        markers_[index] = marker;
    }
}

CommandButton* CalculatorWindow::MakeButton(const ButtonPlace& place) {
    auto* button = new CommandButton(place.caption, GroupBox1);
    button->setObjectName(QString::fromLatin1(place.name));
    ApplyTextStyle(*button, TextStyle::Button);
    button->setGeometry(place.Geometry());
    return button;
}

// Each button runs its command.
void CalculatorWindow::WireControls() {
    for (const QuantityRow& row : description_.rows) {
        const SolveCommand command = row.solve;
        connect(buttons_[IndexOf(row.field)], &QPushButton::clicked, this,
                [this, command] { Solve(command); });
    }
    connect(resetButton_, &QPushButton::clicked, this, &CalculatorWindow::Reset);
}

// What a screen reader says for each control.
void CalculatorWindow::DescribeControls() {
    for (const QuantityRow& row : description_.rows) {
        DescribeRow(row.quantity, *FieldOf(row.field), *buttons_[IndexOf(row.field)],
                    MarkerOf(row.field));
    }
    DescribeResetButton(*resetButton_);
}

QWidget* CalculatorWindow::ControlNamed(std::string_view name) const {
    return GroupBox1->findChild<QWidget*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

void CalculatorWindow::SetTabOrder() {
    QWidget* previous = nullptr;
    for (const std::string_view name : description_.tabOrder) {
        QWidget* stop = ControlNamed(name);
        if (previous) {
            QWidget::setTabOrder(previous, stop);
        }
        previous = stop;
    }
}

void CalculatorWindow::Present(QMdiArea* frame) {
    QWidget* firstTabStop = ControlNamed(description_.tabOrder.front());
    frame->addSubWindow(this);
    showMaximized();
    firstTabStop->setFocus(Qt::OtherFocusReason);
    lastFocus_ = firstTabStop;
}

// QMdiArea hides a maximised window while another one opens, and Qt then
// passes the focus along the hidden window's chain; such moves are not the
// user's and are not remembered.
void CalculatorWindow::RememberFocus(QWidget* now) {
    if (now && isAncestorOf(now) && isVisible()) {
        lastFocus_ = now;
    }
}

// Activation, and the maximising that comes with it, may leave the focus
// anywhere in the window; it belongs where the user left it.
void CalculatorWindow::ReturnFocusOnActivation(Qt::WindowStates, Qt::WindowStates now) {
    const bool inUse =
        now.testFlag(Qt::WindowActive) && mdiArea() && mdiArea()->activeSubWindow() == this;
    if (inUse && lastFocus_ && QApplication::focusWidget() != lastFocus_) {
        lastFocus_->setFocus(Qt::OtherFocusReason);
    }
}

void CalculatorWindow::Solve(SolveCommand command) {
    platform::RunCommand([&] {
        std::vector<std::string> texts;
        texts.reserve(fields_.size());
        for (const EntryField* field : fields_) {
            texts.push_back(field->WholeText().toStdString());
        }
        ApplyOutcome(command(texts, platform::CurrentNumberFormat()));
    });
}

void CalculatorWindow::Reset() {
    platform::RunCommand([&] {
        const ResetState& state = description_.resetState;
        for (std::size_t i = 0; i < fields_.size() && i < state.fields.size(); ++i) {
            fields_[i]->SetWholeText(QString::fromStdString(state.fields[i]));
        }
        for (std::size_t i = 0; i < description_.markerOrder.size() && i < state.markers.size();
             ++i) {
            MarkerOf(description_.markerOrder[i])
                ->SetText(QString::fromStdString(state.markers[i]));
        }
        FieldOf(state.focus)->setFocus(Qt::OtherFocusReason);
    });
}

void CalculatorWindow::ApplyOutcome(const SolveOutcome& outcome) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        ShowRefusal(*refusal);
    } else {
        ShowSolution(std::get<Solution>(outcome));
    }
}

void CalculatorWindow::ShowRefusal(const Refusal& refusal) {
    platform::ShowRefusalBox(QString::fromStdString(refusal.message));
    FieldOf(refusal.focus)->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ShowSolution(const Solution& solution) {
    const std::vector<Field>& order = description_.markerOrder;
    Q_ASSERT(solution.markers.size() == order.size());
    EntryField* target = FieldOf(solution.target);
    target->SetWholeText(QString::fromStdString(solution.text));
    AnnounceValue(*target, target->WholeText());
    for (std::size_t i = 0; i < order.size() && i < solution.markers.size(); ++i) {
        MarkerOf(order[i])->SetText(QString::fromStdString(solution.markers[i]));
    }
}

}  // namespace ohmira::windows
