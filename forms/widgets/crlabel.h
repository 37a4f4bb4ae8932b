// A label that keeps its caption exactly as the program wrote it, carriage
// returns included, and shows each carriage return as a line break.  Its text
// is plain (no rich text) and starts at the top left, as result labels do.
#pragma once

#include <QLabel>

namespace lekarium {

class CrLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit CrLabel(QWidget* parent = nullptr);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

private:
    QString caption_;
};

}  // namespace lekarium
