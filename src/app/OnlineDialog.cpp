#include "app/OnlineDialog.h"

#include "game/qt/MainWindow.h"
#include "online/OnlineSettings.h"
#include "platform/qt/ModalDialog.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace skerrow {

namespace {

// Twice the server's limit of 20 characters: that many UTF-16 units hold 20 of any kind,
// and a longer name is refused with its reason.
constexpr int kNameLength = 40;
// Longer than any address a player types; a pasted page of text stops here.
constexpr int kAddressLength = 200;

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

OnlineDialog::OnlineDialog(QWidget *parent, OnlineHall &hall)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::CustomizeWindowHint),
      hall_(hall)
{
    //: Window title of the dialog of Options › Online Hall of Fame...; about 300 px before the title bar cuts it
    setWindowTitle(tr("Online Hall of Fame"));
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    //: Online Hall of Fame dialog, the text above the fields: what is sent and kept. Wraps, about 420 px wide
    auto *about = plainLabel(tr("With Send my rounds ticked, the game sends the replay of each round you finish with points (it holds your options and this computer's Hall of Fame table, as every replay does), the name you go by online and a random install token that marks the name as yours. "
                                "The server keeps them and shows your name, scores and replays to everyone; nothing else is sent, and unticking the box stops all network use at once."),
                             this);
    about->setWordWrap(true);
    about->setMinimumWidth(420);
    grid->addWidget(about, 0, 0, 1, 2);

    //: Online Hall of Fame dialog, the label before the address field; the dialog widens with its text
    auto *addressLabel = plainLabel(tr("Server &address:"), this);
    address_ = new QLineEdit(this);
    address_->setMaxLength(kAddressLength);
    // An address's form, the same in every language.
    address_->setPlaceholderText(QStringLiteral("https://hall.example.org"));
    addressLabel->setBuddy(address_);
    //: Accessible name of the address field of the Online Hall of Fame dialog; not shown, read aloud, any length
    address_->setAccessibleName(tr("Server address"));
    grid->addWidget(addressLabel, 1, 0);
    grid->addWidget(address_, 1, 1);

    //: Online Hall of Fame dialog, the check box that turns sending on; the dialog widens with its text
    send_ = new QCheckBox(tr("&Send my rounds"), this);
    grid->addWidget(send_, 2, 1);

    //: Online Hall of Fame dialog, the label before the name field; the dialog widens with its text
    auto *nameLabel = plainLabel(tr("Your &name online:"), this);
    name_ = new QLineEdit(this);
    name_->setMaxLength(kNameLength);
    nameLabel->setBuddy(name_);
    //: Accessible name of the name field of the Online Hall of Fame dialog; not shown, read aloud, any length
    name_->setAccessibleName(tr("Your name online"));
    grid->addWidget(nameLabel, 3, 0);
    grid->addWidget(name_, 3, 1);

    problem_ = plainLabel(QString(), this);
    problem_->setWordWrap(true);
    problem_->setMinimumWidth(420);
    //: Accessible name of the Online Hall of Fame dialog's line that says why the choice cannot be kept yet, or that the name is being checked; not shown, read aloud, any length
    problem_->setAccessibleName(tr("Problem"));
    grid->addWidget(problem_, 4, 0, 1, 2);

    auto *buttons = new QDialogButtonBox(this);
    //: Online Hall of Fame dialog button; the dialog widens with its text
    ok_ = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    //: Online Hall of Fame dialog button; the dialog widens with its text
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // Return in a field is OK; on a button with the focus, that button.
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (checking_) {
            keepWhenAnswered_ = true;
            return;
        }
        QWidget *focus = nullptr;
        const QString problem = fieldsProblem(&focus);
        if (!problem.isEmpty()) {
            showProblem(problem);
            focus->setFocus();
            return;
        }
        const OnlineConfig config = chosen();
        const bool known = (config.server == confirmedServer_ && config.name == confirmedName_)
                           || (config.server == uncheckedServer_ && config.name == uncheckedName_);
        // Unticked, nothing goes to the server: the name is kept as typed, to be checked
        // when sending is turned on.
        if (!config.send || known)
            keep();
        else
            checkName(true);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 5, 0, 1, 2);

    // A change while the server is asked makes its answer one about other fields.
    const auto changed = [this] {
        if (checking_) {
            ++asked_;
            setChecking(false);
        }
        keepWhenAnswered_ = false;
        showProblem(QString());
    };
    connect(address_, &QLineEdit::textEdited, this, changed);
    connect(name_, &QLineEdit::textEdited, this, changed);
    connect(send_, &QCheckBox::toggled, this, changed);
    // Said as the player leaves the field, not at every letter of an address half typed.
    connect(address_, &QLineEdit::editingFinished, this, &OnlineDialog::showAddressProblem);

    const OnlineConfig config = hall_.config();
    address_->setText(config.server);
    send_->setChecked(config.send);
    name_->setText(config.name);
    if (config.send && !config.name.isEmpty()) {
        confirmedServer_ = config.server;
        confirmedName_ = config.name;
    }
    setTabOrder(address_, send_);
    setTabOrder(send_, name_);
    setTabOrder(name_, ok_);
    setTabOrder(ok_, cancel);
    address_->setFocus();
}

OnlineConfig OnlineDialog::chosen() const
{
    OnlineConfig config = hall_.config();
    config.server = address_->text().trimmed();
    config.send = send_->isChecked();
    // Tabs and line breaks pasted in become spaces: a name is one line of plain text.
    config.name = name_->text().simplified();
    return config;
}

QString OnlineDialog::fieldsProblem(QWidget **focus) const
{
    const OnlineConfig config = chosen();
    *focus = address_;
    if (!config.server.isEmpty()) {
        const QString problem = OnlineSettings::addressProblem(config.server);
        if (!problem.isEmpty())
            return problem;
    }
    if (const QString problem = OnlineSettings::nameProblem(config.name); !problem.isEmpty()) {
        *focus = name_;
        return problem;
    }
    if (!config.send)
        return {};
    if (config.server.isEmpty())
        //: Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no address; wraps
        return tr("Enter the server's address to send your rounds.");
    *focus = name_;
    if (config.name.isEmpty())
        //: Online Hall of Fame dialog, under the fields, when OK is pressed with Send my rounds ticked and no name; wraps
        return tr("Choose the name you go by online.");
    return {};
}

void OnlineDialog::showProblem(const QString &text)
{
    if (problem_->text() == text)
        return;
    problem_->setText(text);
    // Read out the moment it shows.
    problem_->setAccessibleDescription(text);
    QAccessibleEvent changed(problem_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void OnlineDialog::showAddressProblem()
{
    const QString address = address_->text().trimmed();
    if (!address.isEmpty() && isVisible())
        showProblem(OnlineSettings::addressProblem(address));
}

void OnlineDialog::checkName(bool thenKeep)
{
    const OnlineConfig config = chosen();
    const int asked = ++asked_;
    keepWhenAnswered_ = thenKeep;
    setChecking(true);
    QPointer<OnlineDialog> self(this);
    hall_.checkName(config.server, config.name,
                    [self, asked, server = config.server, name = config.name](NameAnswer answer) {
                        // Cancelled, or the fields changed since: the answer has no one to hear it.
                        if (self && asked == self->asked_)
                            self->answered(server, name, std::move(answer));
                    });
}

void OnlineDialog::answered(const QString &server, const QString &name, NameAnswer answer)
{
    setChecking(false);
    switch (answer.kind) {
    case NameAnswer::Kind::Yours:
        confirmedServer_ = server;
        confirmedName_ = name;
        showProblem(QString());
        if (keepWhenAnswered_)
            keep();
        return;
    case NameAnswer::Kind::Taken:
        //: Online Hall of Fame dialog, under the fields, when the server says another player has the name; wraps
        showProblem(tr("This name is taken by another player; choose another."));
        break;
    case NameAnswer::Kind::Refused:
        //: Online Hall of Fame dialog, under the fields, when the server refuses the name; wraps. %1 is why, one sentence
        showProblem(tr("The server does not take this name: %1").arg(answer.message));
        break;
    case NameAnswer::Kind::Unreachable:
        uncheckedServer_ = server;
        uncheckedName_ = name;
        //: Online Hall of Fame dialog, under the fields, when the server cannot be asked about the name; wraps
        showProblem(tr("The server cannot be reached, so the name could not be checked. Press OK again to keep it unchecked: the server checks it with your first round."));
        keepWhenAnswered_ = false;
        ok_->setFocus();
        return;
    }
    keepWhenAnswered_ = false;
    name_->setFocus();
    name_->selectAll();
}

void OnlineDialog::setChecking(bool checking)
{
    checking_ = checking;
    //: Online Hall of Fame dialog, under the fields, while the server is asked about the name; wraps
    showProblem(checking ? tr("Checking...") : QString());
}

void OnlineDialog::keep()
{
    if (!hall_.apply(chosen())) {
        //: Online Hall of Fame dialog, under the fields, when the choice cannot be written; wraps. %1 is the file
        showProblem(tr("Your choice could not be saved in %1.").arg(OnlineSettings::defaultPath()));
        return;
    }
    accept();
}

void OnlineDialog::done(int result)
{
    // An answer still on its way finds no one to hear it.
    ++asked_;
    checking_ = false;
    GiveFocusBack(parentWidget());
    QDialog::done(result);
}

void AddOnlineMenuItem(MainWindow &window, OnlineHall &hall)
{
    //: Options menu item: opens the dialog that chooses whether and where the rounds are sent; the menu widens with its text
    auto *item = new QAction(OnlineDialog::tr("&Online Hall of Fame..."), &window);
    QObject::connect(item, &QAction::triggered, &window, [&window, &hall] {
        OnlineDialog dialog(&window, hall);
        dialog.exec();
    });
    window.addOptionsMenuActions({item});
}

} // namespace skerrow
