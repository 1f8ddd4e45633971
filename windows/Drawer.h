#pragma once
// The technician's drawer ("我的库存"): the resistances at hand, as the user
// typed, pasted or loaded them, shared by every calculator. The program keeps
// no settings, so the drawer lives until the program closes, unless the user
// saves it to a file of their own.

#include <QObject>
#include <QString>

#include "core/DrawerList.h"

namespace ohmira::windows {

class Drawer : public QObject {
    Q_OBJECT
public:
    // The one drawer of the running program.
    static Drawer& Shared();

    // The list as the user wrote it, and what it reads as.
    const QString& Text() const { return text_; }
    const DrawerReading& Reading() const { return reading_; }
    // A list read elsewhere (a large file, say) with the text it is kept as,
    // and the decimal mark it was read with.
    void Set(const QString& text, DrawerReading reading, char decimalMark = '.');
    // The list read with a decimal mark: '.' as a file is read, the locale's
    // for what the user typed or pasted (core/DrawerList.h).
    void SetText(const QString& text, char decimalMark = '.');
    // The mark its text was last read with.
    char DecimalMark() const { return decimalMark_; }

    // The tolerance the parts in it are taken to have, in per cent.
    double TolerancePercent() const { return tolerancePercent_; }
    void SetTolerancePercent(double percent);

    // Whether it holds values not in the file last loaded or saved: from
    // the first change of its text after a load or a save until a save
    // succeeds. An empty drawer holds nothing to lose.
    bool Unsaved() const { return unsaved_ && !text_.isEmpty(); }
    // Its text is now what a file holds, just loaded or saved.
    void MarkSaved();

signals:
    void Changed();

private:
    explicit Drawer(QObject* parent);

    QString text_;
    DrawerReading reading_;
    char decimalMark_ = '.';
    double tolerancePercent_ = 5;
    bool unsaved_ = false;
};

}  // namespace ohmira::windows
