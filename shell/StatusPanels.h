#pragma once
// A status bar of fixed panels, each a sunken box with one line of text.

#include <QList>
#include <QStatusBar>
#include <QString>

namespace ohmira::shell {

class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget* parent = nullptr);

    // Appends a panel after the previous one; the last panel always reaches
    // the right end of the bar, whatever its width.
    void addPanel(int width, Qt::Alignment alignment, const QString& text = {});
    void setPanelText(int index, const QString& text);
    QString panelText(int index) const;
    QRect panelRect(int index) const;
    int panelCount() const;
    // What assistive tools call the panel and say about it.
    void describePanel(int index, const QString& name, const QString& description);
    QString panelAccessibleName(int index) const;
    QString panelAccessibleDescription(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Panel {
        int width;
        Qt::Alignment alignment;
        QString text;
        QString accessibleName;
        QString accessibleDescription;
    };

    void paintPanel(QPainter& painter, int index) const;

    QList<Panel> panels_;
};

}  // namespace ohmira::shell
