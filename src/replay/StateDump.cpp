/*
 * Builds the headless runner's state line: one JSON object read from the main form, the shared
 * module state, the menus, the high score table, every filled section of the settings store and
 * the open dialog, if any. A small writer in an anonymous namespace appends straight into a
 * QString, and the free helpers each write one nested object or array through it. Key order comes
 * only from the order of the calls, so moving a call changes the printed line. The writer's one
 * piece of state, needComma_, decides where commas go.
 */
#include "replay/StateDump.h"

#include "common/modSkerrow.h"
#include "game/Options.h"
#include "game/Program.h"
#include "scores/FrmHallFame.h"
#include "settings/MemorySettingsStore.h"
#include "settings/Settings.h"
#include "shell/FrmAbout.h"

#include <charconv>

namespace skerrow {

namespace {

// A small writer that keeps keys in the order they are written.
class Json {
public:
    // The name is copied as it is, with no escaping, unlike the QString overload. needComma_ is
    // then cleared so that the value written next follows the colon directly.
    Json &key(const char *name)
    {
        separate();
        text_ += u'"' + QLatin1String(name) + QStringLiteral("\":");
        needComma_ = false;
        return *this;
    }
    Json &key(const QString &name)
    {
        separate();
        string(name);
        text_ += u':';
        needComma_ = false;
        return *this;
    }
    Json &beginObject() { return open(u'{'); }
    Json &endObject() { return close(u'}'); }
    Json &beginArray() { return open(u'['); }
    Json &endArray() { return close(u']'); }

    Json &value(bool b) { return raw(b ? QStringLiteral("true") : QStringLiteral("false")); }
    Json &value(int n) { return raw(QString::number(n)); }
    // Called without a precision, to_chars writes the shortest text that reads back as the same
    // double. So 120.0 prints as "120" and 0.5 as "0.5", which is what position relies on.
    Json &value(double n)
    {
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, n);
        (void)error;
        return raw(QString::fromLatin1(buffer, end - buffer));
    }
    Json &value(const QString &s)
    {
        separate();
        string(s);
        needComma_ = true;
        return *this;
    }
    Json &null() { return raw(QStringLiteral("null")); }

    QString text() const { return text_; }

private:
    // A comma goes in only after a finished value or a closed bracket. It never goes after a key
    // or an opening bracket.
    void separate()
    {
        if (needComma_)
            text_ += u',';
    }
    Json &open(QChar c)
    {
        separate();
        text_ += c;
        needComma_ = false;
        return *this;
    }
    // There is no separate() here, so the closing bracket comes right after the last item. Setting
    // needComma_ puts a comma before the next sibling. For example, beginArray, value(1),
    // value(2), endArray gives "[1,2]", and an empty array gives "[]".
    Json &close(QChar c)
    {
        text_ += c;
        needComma_ = true;
        return *this;
    }
    Json &raw(const QString &s)
    {
        separate();
        text_ += s;
        needComma_ = true;
        return *this;
    }
    void string(const QString &s)
    {
        text_ += u'"';
        for (const QChar c : s) {
            switch (c.unicode()) {
            case u'"': text_ += QStringLiteral("\\\""); break;
            case u'\\': text_ += QStringLiteral("\\\\"); break;
            case u'\n': text_ += QStringLiteral("\\n"); break;
            case u'\r': text_ += QStringLiteral("\\r"); break;
            case u'\t': text_ += QStringLiteral("\\t"); break;
            default:
                if (c.unicode() < 0x20)
                    text_ += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
                else
                    text_ += c;
            }
        }
        text_ += u'"';
    }

    QString text_;
    bool needComma_ = false;
};

// Positions are whole pixels held as reals: they print without a decimal point.
void position(Json &json, float n)
{
    json.value(double(n));
}

// Gives {"visible":…,"left":…}, with only the left position, not the top.
void image(Json &json, const Image &image)
{
    json.beginObject().key("visible").value(image.visible).key("left");
    position(json, image.left);
    json.endObject();
}

// A value outside the four cases falls through to an empty string, which prints as "".
QString screenName(ScreenState state)
{
    switch (state) {
    case ScreenState::Title: return QStringLiteral("title");
    case ScreenState::Running: return QStringLiteral("running");
    case ScreenState::Paused: return QStringLiteral("paused");
    case ScreenState::Over: return QStringLiteral("over");
    }
    return {};
}

template <typename T>
void visibility(Json &json, const ControlArray<T> &array)
{
    json.beginArray();
    for (const T &control : array)
        json.value(control.visible);
    json.endArray();
}

// Lists every checked index from lBound to uBound in ascending order. So a choice prints zero, one
// or several indexes rather than a single value.
void checkedIndexes(Json &json, const ControlArray<MenuItem> &items)
{
    json.beginArray();
    for (int i = items.lBound(); i <= items.uBound(); ++i)
        if (items(i).checked)
            json.value(i);
    json.endArray();
}

// Chooses by dynamic type. A null form, or any form that is neither of these two, prints null.
void dialog(Json &json, const Form *form)
{
    if (auto *hallFame = dynamic_cast<const FrmHallFame *>(form)) {
        json.beginObject().key("form").value(hallFame->name());
        json.key("lblDesc").value(hallFame->lblDesc.caption);
        json.key("names").beginArray();
        for (const Label &name : hallFame->lblName)
            json.value(name.caption);
        json.endArray().key("scores").beginArray();
        for (const Label &score : hallFame->lblHighScore)
            json.value(score.caption);
        json.endArray();
        json.key("txtEnterName").beginObject().key("visible").value(hallFame->txtEnterName.visible);
        json.key("top");
        position(json, hallFame->txtEnterName.top);
        json.key("text").value(hallFame->txtEnterName.text).endObject();
        json.key("cmdClear").beginObject().key("enabled").value(hallFame->cmdClear.enabled).endObject();
        json.endObject();
    } else if (auto *about = dynamic_cast<const FrmAbout *>(form)) {
        json.beginObject().key("form").value(about->name());
        json.key("lblVersion").value(about->lblVersion.caption).endObject();
    } else {
        json.null();
    }
}

} // namespace

// The key order is fixed by the calls below. Each field of the shared state is cast to int before
// it is written.
QString DumpState(const Program &program, const MemorySettingsStore &store, const Form *form,
                  bool running, WindowState windowState)
{
    const FrmMain &f = program.frmMain;
    const ModSkerrow &mod = program.mod;
    Json json;
    json.beginObject();
    json.key("screen").value(screenName(f.screenState()));
    json.key("intSuckerPos").value(int(mod.intSuckerPos));
    json.key("intLives").value(int(mod.intLives));
    json.key("lngScore").value(int(mod.lngScore));
    json.key("intLevel").value(int(mod.intLevel));
    json.key("intLaunchTick").value(int(f.intLaunchTick));
    json.key("intStartLevel").value(int(mod.intStartLevel));
    json.key("intBossKey").value(int(mod.intBossKey));
    json.key("intNewEntry").value(int(mod.intNewEntry));
    json.key("timMove").beginObject().key("enabled").value(f.timMove.enabled());
    json.key("interval").value(f.timMove.interval()).endObject();

    json.key("slots").beginArray();
    // Each element of imgFallPig prints as one object in array order, with its kind taken through
    // TagValue from the image's tag.
    for (const Image &slot : f.imgFallPig) {
        json.beginObject().key("visible").value(slot.visible).key("left");
        position(json, slot.left);
        json.key("top");
        position(json, slot.top);
        json.key("kind").value(TagValue(slot.tag)).endObject();
    }
    json.endArray();
    json.key("sucker");
    image(json, f.imgSucker(0));
    json.key("gulp");
    image(json, f.imgSucker(1));
    json.key("bulge");
    image(json, f.imgBulge);
    json.key("hose");
    visibility(json, f.imgBottom);
    json.key("lives");
    visibility(json, f.imgLives);
    json.key("storePigs");
    visibility(json, f.imgStorePig);
    json.key("lblScore").value(f.lblScore.caption);
    json.key("lblLevel").value(f.lblLevel.caption);
    json.key("banner").beginObject().key("visible").value(f.lblMessage.visible);
    json.key("text").value(f.lblMessage.caption).key("tag").value(f.lblMessage.tag).endObject();
    json.key("lblGameOver").value(f.lblGameOver.visible);
    json.key("title").value(f.lblTitle(0).visible);
    json.key("lblWeb").value(f.lblWeb.visible);
    json.key("cmdPlay").beginObject().key("visible").value(f.cmdPlay.visible);
    json.key("caption").value(f.cmdPlay.caption).key("top");
    position(json, f.cmdPlay.top);
    json.endObject();
    json.key("cmdPaused").value(f.cmdPaused.visible);
    json.key("shpExplosion").value(f.shpExplosion.visible);
    // Every state other than Minimized prints as "normal".
    json.key("windowState").value(windowState == WindowState::Minimized ? QStringLiteral("minimized")
                                                                         : QStringLiteral("normal"));
    json.key("menus").beginObject();
    json.key("mnuPause").beginObject().key("enabled").value(f.mnuPause.enabled);
    json.key("checked").value(f.mnuPause.checked).endObject();
    // Every option: the check marks first, then the choices' checked items.
    for (const Option &option : kOptions) {
        // option.item and option.items are member pointers into FrmMain, so each option reads its
        // menu item from the live form.
        if (option.kind == Option::Kind::CheckMark)
            json.key(option.menuName).value((f.*option.item).checked);
    }
    for (const Option &option : kOptions) {
        if (option.kind == Option::Kind::Choice) {
            json.key(option.menuName);
            checkedIndexes(json, f.*option.items);
        }
    }
    json.endObject();

    json.key("highScores").beginArray();
    // The table is 1-based, so rows 1 through kHighScoreRows are printed and index 0 is not. A row
    // whose score is 0 still prints, with its name as held.
    for (int row = 1; row <= kHighScoreRows; ++row)
        json.beginObject().key("name").value(mod.strHighName[row]).key("score").value(int(mod.lngHighScore[row])).endObject();
    json.endArray();

    json.key("store").beginObject();
    // A section with no keys is left out entirely. The others print in the order that sections()
    // yields them.
    for (const auto &[section, keys] : store.sections()) {
        if (keys.empty())
            continue;
        // Only values of the "High Scores" section go through ScrambleText before printing. Values
        // in the other sections print as stored.
        const bool scrambled = section == QLatin1String("High Scores");
        json.key(section).beginObject();
        for (const auto &[key, value] : keys)
            json.key(key).value(scrambled ? ScrambleText(value) : value);
        json.endObject();
    }
    json.endObject();

    json.key("dialog");
    dialog(json, form);
    // The running flag is the last key before the object closes.
    json.key("running").value(running);
    json.endObject();
    return json.text();
}

} // namespace skerrow
