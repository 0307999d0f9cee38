#pragma once
// A font object a host shares with a control; the control follows every change made to its attributes.
#include <QFont>
#include <QObject>

namespace tavpim {

class StdFont : public QObject {
    Q_OBJECT
public:
    explicit StdFont(const QFont& font = QFont(), QObject* parent = nullptr) : QObject(parent), font_(font) {}

    const QFont& font() const { return font_; }
    void setFont(const QFont& font);

    QString Name() const { return font_.family(); }
    void setName(const QString& name);
    double Size() const { return font_.pointSizeF(); }
    void setSize(double points);
    bool Bold() const { return font_.bold(); }
    void setBold(bool bold);
    bool Italic() const { return font_.italic(); }
    void setItalic(bool italic);
    bool Underline() const { return font_.underline(); }
    void setUnderline(bool underline);

signals:
    void changed();

private:
    QFont font_;
};

} // namespace tavpim
