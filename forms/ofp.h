// The physiological-need window: the hourly fluid need by body mass.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

class QLineEdit;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    void LabeledEdit1KeyPress(QLineEdit* sender, char32_t& key);
    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};
