#pragma once
// What the three calculator windows share: the document-window frame with its
// scrolled, fixed layout, the kinds of controls, and how a solve command's
// outcome and Reset reach the controls.

#include <QKeySequence>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "core/SolveOutcome.h"
#include "platform/CommandGuard.h"
#include "windows/CommandButton.h"
#include "windows/EntryField.h"
#include "windows/Marker.h"
#include "windows/PictureArea.h"

class QGroupBox;
class QLabel;
class QMdiArea;

namespace ohmira::windows {

using FieldList = std::span<EntryField* const>;  // indexed by ohmira::Field
using MarkerList = std::span<Marker* const>;     // in marker order

class CalculatorWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // The close key of document windows.
    static inline const QKeySequence kCloseKey{Qt::CTRL | Qt::Key_F4};

    CalculatorWindow(const QString& caption, const QString& groupTitle);
    ~CalculatorWindow() override;

public slots:
    void FormClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    // Controls, created in call order (later ones stack above earlier ones),
    // inside the group frame at the given place.
    PictureArea* AddPicture(const QRect& geometry, const char* picturePath, PictureFit fit);
    QLabel* AddUnitLabel(const char* name, QPoint corner, const QString& text);
    Marker* AddMarker(const char* name, QPoint corner, const QColor& colour);
    template <class Window>
    CommandButton* AddButton(const char* name, const QRect& geometry, const QString& caption,
                             void (Window::*handler)());
    template <class Window>
    EntryField* AddField(const char* name, QPoint corner, int width,
                         void (Window::*handler)(char32_t&));

    void SetTabOrder(std::initializer_list<QWidget*> stops);
    // Adds the window to the frame, maximised, with the focus on the first stop.
    void Present(QMdiArea* frame, QWidget* firstTabStop);

    // The shared procedure of every solve button: read all fields, solve,
    // show the outcome; a fault leaves everything as it was.
    template <std::size_t N, std::size_t M>
    void Solve(SolveOutcome (*command)(const std::array<std::string, N>&),
               const std::array<EntryField*, N>& fields, const std::array<Marker*, M>& markers);
    // Reset as the calculator defines it: fields, then markers, then the focus.
    template <class Calc, std::size_t N, std::size_t M>
    void Reset(const std::array<EntryField*, N>& fields, const std::array<Marker*, M>& markers);

private:
    CommandButton* MakeButton(const char* name, const QRect& geometry, const QString& caption);
    EntryField* MakeField(const char* name, QPoint corner, int width);
    void ResetControls(FieldList fields, std::span<const std::string> texts, MarkerList markers,
                       std::span<const std::string> markerTexts, Field focus);
    void ApplyOutcome(const SolveOutcome& outcome, FieldList fields, MarkerList markers);
    void ShowRefusal(const Refusal& refusal, FieldList fields);
    void ShowSolution(const Solution& solution, FieldList fields, MarkerList markers);
    void TidySystemMenu();
    void RememberFocus(QWidget* now);
    void ReturnFocusOnActivation(Qt::WindowStates before, Qt::WindowStates now);

    QGroupBox* GroupBox1 = nullptr;
    // The control that had the focus last while the window was in use.
    QPointer<QWidget> lastFocus_;
};

template <class Window>
CommandButton* CalculatorWindow::AddButton(const char* name, const QRect& geometry,
                                           const QString& caption, void (Window::*handler)()) {
    CommandButton* button = MakeButton(name, geometry, caption);
    connect(button, &QPushButton::clicked, static_cast<Window*>(this), handler);
    return button;
}

template <class Window>
EntryField* CalculatorWindow::AddField(const char* name, QPoint corner, int width,
                                       void (Window::*handler)(char32_t&)) {
    EntryField* field = MakeField(name, corner, width);
    connect(field, &EntryField::KeyPress, static_cast<Window*>(this), handler);
    return field;
}

template <std::size_t N, std::size_t M>
void CalculatorWindow::Solve(SolveOutcome (*command)(const std::array<std::string, N>&),
                             const std::array<EntryField*, N>& fields,
                             const std::array<Marker*, M>& markers) {
    platform::RunCommand([&] {
        std::array<std::string, N> texts;
        for (std::size_t i = 0; i < N; ++i) {
            texts[i] = fields[i]->text().toStdString();
        }
        ApplyOutcome(command(texts), fields, markers);
    });
}

template <class Calc, std::size_t N, std::size_t M>
void CalculatorWindow::Reset(const std::array<EntryField*, N>& fields,
                             const std::array<Marker*, M>& markers) {
    platform::RunCommand([&] {
        const auto texts = Calc::ResetTexts();
        if constexpr (requires { Calc::ResetMarkers(); }) {
            const auto markerTexts = Calc::ResetMarkers();
            ResetControls(fields, texts, markers, markerTexts, Calc::kResetFocus);
        } else {
            ResetControls(fields, texts, markers, {}, Calc::kResetFocus);
        }
    });
}

}  // namespace ohmira::windows
