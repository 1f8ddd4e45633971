#include "windows/CalculatorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QScrollArea>

#include "platform/ButtonFace.h"
#include "platform/MessageBoxes.h"
#include "resources/Icons.h"
#include "resources/PictureVariants.h"
#include "windows/AccessibleNames.h"
#include "windows/TextStyles.h"

namespace ohmira::windows {
namespace {

// The content reaches the group frame's right and bottom edges.
const QRect kGroupGeometry(16, 24, 433, 345);
const QSize kContentSize(kGroupGeometry.right() + 1, kGroupGeometry.bottom() + 1);
constexpr int kFieldHeight = 32;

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

EntryField* FieldAt(FieldList fields, Field field) {
    const auto index = static_cast<std::size_t>(field);
    Q_ASSERT(index < fields.size());
    return fields[index];
}

}  // namespace

CalculatorWindow::CalculatorWindow(const QString& caption, const QString& groupTitle) {
    setWindowTitle(caption);
    setWindowIcon(resources::LeafIcon());
    platform::PaintInButtonFace(*this);
    QWidget* page = MakeScrolledPage(*this);
    GroupBox1 = new QGroupBox(groupTitle, page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(kGroupGeometry);
    ApplyTextStyle(*GroupBox1, TextStyle::Title);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { RememberFocus(now); });
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            &CalculatorWindow::ReturnFocusOnActivation);
}

CalculatorWindow::~CalculatorWindow() {
    // QWidget's destructor deletes the controls and so moves the focus; this
    // part of the window is gone by then and must no longer hear of it.
    disconnect(qApp, nullptr, this, nullptr);
}

void CalculatorWindow::FormClose() {
    setAttribute(Qt::WA_DeleteOnClose);  // destroyed once the close has been handled
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    QMdiSubWindow::closeEvent(event);
}

PictureArea* CalculatorWindow::AddPicture(const QRect& geometry, const char* picturePath,
                                          PictureFit fit) {
    auto* picture = new PictureArea(GroupBox1, QPixmap(resources::PictureFile(picturePath)), fit);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(geometry);
    return picture;
}

QLabel* CalculatorWindow::AddUnitLabel(const char* name, QPoint corner, const QString& text) {
    auto* label = new QLabel(text, GroupBox1);
    label->setObjectName(QString::fromLatin1(name));
    ApplyTextStyle(*label, TextStyle::Unit);
    label->setAutoFillBackground(true);
    label->move(corner);
    label->adjustSize();
    return label;
}

Marker* CalculatorWindow::AddMarker(const char* name, QPoint corner, const QColor& colour) {
    auto* marker = new Marker(GroupBox1, corner, colour);
    marker->setObjectName(QString::fromLatin1(name));
    return marker;
}

CommandButton* CalculatorWindow::MakeButton(const char* name, const QRect& geometry,
                                            const QString& caption) {
    auto* button = new CommandButton(caption, GroupBox1);
    button->setObjectName(QString::fromLatin1(name));
    ApplyTextStyle(*button, TextStyle::Button);
    button->setGeometry(geometry);
    return button;
}

EntryField* CalculatorWindow::MakeField(const char* name, QPoint corner, int width) {
    auto* field = new EntryField(GroupBox1);
    field->setObjectName(QString::fromLatin1(name));
    ApplyTextStyle(*field, TextStyle::Field);
    field->setGeometry(QRect(corner, QSize(width, kFieldHeight)));
    return field;
}

void CalculatorWindow::SetTabOrder(std::initializer_list<QWidget*> stops) {
    QWidget* previous = nullptr;
    for (QWidget* stop : stops) {
        if (previous) {
            QWidget::setTabOrder(previous, stop);
        }
        previous = stop;
    }
}

void CalculatorWindow::Present(QMdiArea* frame, QWidget* firstTabStop) {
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

void CalculatorWindow::ResetControls(FieldList fields, std::span<const std::string> texts,
                                     MarkerList markers, std::span<const std::string> markerTexts,
                                     Field focus) {
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
        fields[i]->setText(QString::fromStdString(texts[i]));
    }
    for (std::size_t i = 0; i < markers.size() && i < markerTexts.size(); ++i) {
        markers[i]->SetText(QString::fromStdString(markerTexts[i]));
    }
    FieldAt(fields, focus)->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ApplyOutcome(const SolveOutcome& outcome, FieldList fields,
                                    MarkerList markers) {
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        ShowRefusal(*refusal, fields);
    } else {
        ShowSolution(std::get<Solution>(outcome), fields, markers);
    }
}

void CalculatorWindow::ShowRefusal(const Refusal& refusal, FieldList fields) {
    platform::ShowRefusalBox(QString::fromStdString(refusal.message));
    FieldAt(fields, refusal.focus)->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ShowSolution(const Solution& solution, FieldList fields,
                                    MarkerList markers) {
    Q_ASSERT(solution.markers.size() == markers.size());
    EntryField* target = FieldAt(fields, solution.target);
    target->setText(QString::fromStdString(solution.text));
    AnnounceValue(*target, target->text());
    for (std::size_t i = 0; i < markers.size() && i < solution.markers.size(); ++i) {
        markers[i]->SetText(QString::fromStdString(solution.markers[i]));
    }
}

}  // namespace ohmira::windows
