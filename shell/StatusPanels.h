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
    void AddPanel(int width, Qt::Alignment alignment, const QString& text = {});
    // A changed text is painted and announced to assistive tools, which
    // read it as the panel's name.
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    QRect PanelRect(int index) const;
    int PanelCount() const;
    // What assistive tools say about the panel besides its text.
    void DescribePanel(int index, const QString& description);
    QString PanelAccessibleDescription(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Panel {
        int width;
        Qt::Alignment alignment;
        QString text;
        QString accessibleDescription;
    };

    void PaintPanel(QPainter& painter, int index) const;

    QList<Panel> panels_;
};

}  // namespace ohmira::shell
