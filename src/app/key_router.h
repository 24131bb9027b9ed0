#pragma once
// The one way in for keys: the application's only key filter. It holds back keys
// held down across a change of screen, so that the end-of-game message and the
// start menu after it are not answered by a key the player pressed for the game:
// every event of a held-back key is swallowed until that key is really let go.
// Every other key goes on to the screen in front, where the focus passes it up
// to the window (the game's keys), and to the shortcuts of the window's commands,
// and, while one is open, to the menu, which has the keyboard.

#include <QObject>
#include <cstdint>
#include <map>
#include <set>

class QKeyEvent;

namespace crumbleton {

class KeyRouter : public QObject {
public:
    KeyRouter();
    ~KeyRouter() override;

    // Every key down now does nothing more, anywhere, until it is released.
    void holdBackHeldKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using KeyId = std::int64_t;
    struct Release {
        std::uint64_t timestamp;  // the event's, in milliseconds; 0 when synthesised
        bool heldBack;
    };
    static KeyId Identify(const QKeyEvent& key);
    bool press(KeyId id, const QKeyEvent& key);
    bool release(KeyId id, const QKeyEvent& key);

    std::set<KeyId> down_;
    std::set<KeyId> heldBack_;
    // The last release of each key: on X11 a repeat may come as a release and a
    // press with the same time, neither marked as a repeat.
    std::map<KeyId, Release> lastRelease_;
};

}  // namespace crumbleton
