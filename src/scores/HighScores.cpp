#include "scores/HighScores.h"

#include "common/modSkerrow.h"
#include "game/Program.h"
#include "platform/Platform.h"
#include "scores/FrmHallFame.h"
#include "settings/Settings.h"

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

void showHallOfFame(Program &program)
{
    FrmHallFame dialog(program);
    program.frmHallFame = &dialog;
    program.platform.dialogs.showModal(dialog);
    program.frmHallFame = nullptr;
}

} // namespace

void LoadHighScores(ModSkerrow &mod, SettingsStore &store)
{
    // Stored values are not trusted: a hand-edited file may hold anything.
    for (int row = 1; row <= kHighScoreRows; ++row) {
        mod.strHighName[row] = readScore(store, nameKey(row)).left(kMaxNameLength);
        const double score = ParseNumber(readScore(store, scoreKey(row)), 0, 0, 2000000000);
        mod.lngHighScore[row] = qint32(RoundHalfEven(score));
    }
}

void InsertHighScore(Program &program, qint32 score)
{
    ModSkerrow &mod = program.mod;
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
    if (program.frmHallFame) {
        program.frmHallFame->switchToEntry();
        return;
    }
    showHallOfFame(program);
}

void mnuHallFame_Click(Program &program)
{
    if (program.mod.lngHighScore[1] != 0) {
        program.mod.intNewEntry = 0;
        showHallOfFame(program);
    } else {
        program.platform.messages.show(QStringLiteral("The high score table is currently empty."),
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
