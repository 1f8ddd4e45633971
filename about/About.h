#pragma once
// The modal About dialog with the maker's contact details and links.

#include <QDialog>

class TF_About : public QDialog {
    Q_OBJECT
public:
    explicit TF_About(QWidget* parent = nullptr);
};

// Holds the dialog while the About command runs.
extern TF_About* F_About;
