#pragma once
// The application object: its title and icon, the regional settings, and the
// last line of defence for errors that leave an event handler.

#include <QApplication>

namespace ohmira::shell {

class OhmiraApplication : public QApplication {
    Q_OBJECT
public:
    OhmiraApplication(int& argc, char** argv);

    // Every event passes here; an error that escaped its handler ends in the
    // application's error box, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};

}  // namespace ohmira::shell
