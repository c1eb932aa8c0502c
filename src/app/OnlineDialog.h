#pragma once

#include "app/OnlineHall.h"

#include <QCoreApplication>
#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace skerrow {

class MainWindow;

// Options › Online Hall of Fame...: the server's address, whether the rounds are sent, and the
// name the player goes by there, which the server is asked about before it is kept. Nothing
// goes to the server while "Send my rounds" is unticked, not even the name's check.
class OnlineDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(OnlineDialog)

public:
    OnlineDialog(QWidget *parent, OnlineHall &hall);

protected:
    void done(int result) override;

private:
    // What the fields say now, tidied: spaces around the address and the name dropped.
    OnlineConfig chosen() const;
    // Why the fields cannot be kept as they are, before any server is asked; empty when
    // they can. `focus` is the field the player must change.
    QString fieldsProblem(QWidget **focus) const;
    void showProblem(const QString &text);
    void showAddressProblem();
    // Asks the server about the name as chosen; the choice is kept when the name is this
    // install's and `thenKeep`.
    void checkName(bool thenKeep);
    void answered(const QString &server, const QString &name, NameAnswer answer);
    void keep();
    void setChecking(bool checking);

    OnlineHall &hall_;
    QLineEdit *address_;
    QCheckBox *send_;
    QLineEdit *name_;
    QLabel *problem_;
    QPushButton *ok_;
    // The server and the name the server said are this install's: no need to ask again.
    QString confirmedServer_;
    QString confirmedName_;
    // A name the server could not be asked about: a second OK keeps it unchecked.
    QString uncheckedServer_;
    QString uncheckedName_;
    // Counts the questions asked: an answer to an older one is not heard.
    int asked_ = 0;
    bool checking_ = false;
    bool keepWhenAnswered_ = false;
};

// Puts Online Hall of Fame... in the Options menu, opening the dialog over WINDOW.
void AddOnlineMenuItem(MainWindow &window, OnlineHall &hall);

} // namespace skerrow
