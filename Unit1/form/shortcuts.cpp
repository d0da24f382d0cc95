// The keyboard shortcuts: one table from keys to the commands they run, read by the key
// handling and by the tooltips that name the keys.
#include "form/TForm1.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

#include <utility>

namespace {

struct TShortcut {
    QKeyCombination keys;
    void (TForm1::*command)();
};

const TShortcut shortcuts[] = {
    {Qt::CTRL | Qt::Key_Z, &TForm1::undoStep},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, &TForm1::redoStep},
    {Qt::CTRL | Qt::Key_Y, &TForm1::redoStep},
    {Qt::CTRL | Qt::Key_V, &TForm1::pastePuzzle},
    {Qt::CTRL | Qt::Key_C, &TForm1::copyBoard},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, &TForm1::copyOriginals},
    {Qt::CTRL | Qt::Key_O, &TForm1::onOpenClicked},
    {Qt::CTRL | Qt::Key_S, &TForm1::onSaveClicked},
    {QKeyCombination(Qt::Key_F1), &TForm1::onHelpClicked},
    {Qt::CTRL | Qt::Key_Q, &TForm1::closeWindow},
};

// The first shortcut that runs the command; null when it has none.
const TShortcut *shortcutOf(void (TForm1::*command)())
{
    for (const TShortcut &shortcut : shortcuts)
        if (shortcut.command == command)
            return &shortcut;
    return nullptr;
}

} // namespace

// The board's keys (digits, cursor keys, space, Backspace, Delete) are none of these, so they
// reach the board as before. A key of the keypad counts as its twin.
bool TForm1::runShortcut(const QKeyEvent &event)
{
    const QKeyCombination keys(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    for (const TShortcut &shortcut : shortcuts)
        if (shortcut.keys == keys) {
            (this->*shortcut.command)();
            return true;
        }
    return false;
}

void TForm1::closeWindow()
{
    close(); // as the title bar's close button does
}

void TForm1::nameShortcutsInTooltips()
{
    const std::pair<QPushButton *, void (TForm1::*)()> buttons[] = {
        {openButton, &TForm1::onOpenClicked},
        {saveButton, &TForm1::onSaveClicked},
        {helpButton, &TForm1::onHelpClicked},
    };
    for (const auto &[button, command] : buttons)
        if (const TShortcut *shortcut = shortcutOf(command))
            button->setToolTip(button->text() + QLatin1String(" (") +
                               QKeySequence(shortcut->keys).toString(QKeySequence::NativeText) +
                               QLatin1Char(')'));
}
