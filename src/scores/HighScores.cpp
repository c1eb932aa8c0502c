#include "scores/HighScores.h"

#include "common/modSkerrow.h"
#include "platform/Platform.h"
#include "scores/FrmHallFame.h"
#include "settings/Settings.h"

#include <QCoreApplication>

namespace skerrow {

namespace {

const QString kHighScores = QStringLiteral("High Scores");

QString nameKey(int row) { return QStringLiteral("Name ") + QString::number(row); }
QString scoreKey(int row) { return QStringLiteral("Score ") + QString::number(row); }

// The table is stored scrambled, and an empty value removes its key.
QString readScore(SettingsStore &store, const QString &key)
{
    return ReadSetting(store, kHighScores, key, true);
}

void writeScore(SettingsStore &store, const QString &key, const QString &value)
{
    WriteSetting(store, kHighScores, key, value, true, true);
}

void showHallOfFame(HallOfFame &hallOfFame)
{
    FrmHallFame dialog(hallOfFame);
    hallOfFame.frmHallFame = &dialog;
    hallOfFame.platform.dialogs.showModal(dialog);
    hallOfFame.frmHallFame = nullptr;
}

} // namespace

void LoadHighScores(ModSkerrow &mod, SettingsStore &store)
{
    // Stored values are not trusted: a hand-edited file may hold anything.
    for (int row = 1; row <= kHighScoreRows; ++row) {
        mod.strHighName[row] = readScore(store, nameKey(row)).left(kMaxNameLength);
        const double score = ParseNumber(readScore(store, scoreKey(row)), 0, 0, kHighestScore);
        mod.lngHighScore[row] = qint32(RoundHalfEven(score));
    }
}

void InsertHighScore(HallOfFame &hallOfFame, qint32 score)
{
    ModSkerrow &mod = hallOfFame.mod;
    mod.intNewEntry = 1;
    while (mod.intNewEntry <= kHighScoreRows && mod.lngHighScore[mod.intNewEntry] >= score)
        ++mod.intNewEntry;
    if (mod.intNewEntry > kHighScoreRows)
        return;

    for (int row = kHighScoreRows; row > mod.intNewEntry; --row) {
        mod.strHighName[row] = mod.strHighName[row - 1];
        mod.lngHighScore[row] = mod.lngHighScore[row - 1];
    }
    mod.lngHighScore[mod.intNewEntry] = score;

    // The round can end while the dialog is already open from the menu: that dialog takes
    // the name instead of a second one on top of it.
    if (hallOfFame.frmHallFame) {
        hallOfFame.frmHallFame->switchToEntry();
        return;
    }
    showHallOfFame(hallOfFame);
}

void mnuHallFame_Click(HallOfFame &hallOfFame)
{
    if (hallOfFame.mod.lngHighScore[1] != 0) {
        hallOfFame.mod.intNewEntry = 0;
        showHallOfFame(hallOfFame);
    } else {
        hallOfFame.platform.messages.show(
            //: Message box when the Hall of Fame is opened and no score is stored yet
            QCoreApplication::translate("FrmMain", "The high score table is currently empty."),
            MsgIcon::Information, MsgButtons::Ok);
    }
}

void StoreEnteredName(ModSkerrow &mod, const QString &text)
{
    mod.strHighName[mod.intNewEntry] = TrimSpaces(text);
}

void ClearHighScores(ModSkerrow &mod)
{
    for (int row = 1; row <= kHighScoreRows; ++row) {
        mod.strHighName[row].clear();
        mod.lngHighScore[row] = 0;
    }
}

void SaveHighScores(const ModSkerrow &mod, SettingsStore &store)
{
    for (int row = 1; row <= kHighScoreRows; ++row) {
        writeScore(store, nameKey(row), mod.strHighName[row]);
        writeScore(store, scoreKey(row), QString::number(mod.lngHighScore[row]));
    }
}

} // namespace skerrow
