#pragma once
// The base of every window of the program: the frame, the fixed size, centring, and what Esc
// and the window manager's close request do, handled once. Windows state only what differs.

#include <QDialog>

namespace varnholt::ui {

// The caption buttons the window manager shows. Every frame is fixed in size, without
// minimise or maximise button and without a task-bar entry.
enum class Frame {
    Normal,        // caption, system menu and close box
    NoCloseBox,    // caption and system menu
    NoControlBox,  // the caption alone
    NoCaption,     // a border without a caption
    Frameless,     // nothing: the window draws its own frame
};

// What Esc and the close request (Alt+F4, a title bar's close) do.
enum class Leaving {
    Cancels,  // what the window's Cancel does: reject()
    Ignored,  // nothing; the window is left through its own buttons only
};

class DialogBase : public QDialog {
    Q_OBJECT
public:
    DialogBase(QWidget* parent, Frame frame, Leaving leaving = Leaving::Cancels);

    // Fixes the window to the size its layout asks for just before it is first shown, so the
    // constructor may build the layout after the base is made. A window that would not fit the
    // screen takes the room there is when its layout allows, else shows its layout in a scroll
    // area as large as the screen. Hidden while no shown window has the focus, it gives the
    // focus to the window under it.
    void setVisible(bool visible) override;

protected:
    // Esc and the close request come here. The default rejects the window or does nothing, as
    // its Leaving says; windows that ask first (the wizard's exit question, the character
    // window's discard question) override it. A button that is the window's Cancel calls it too.
    virtual void leaveRequested();
    void setLeaving(Leaving leaving) { leaving_ = leaving; }

    // The part that scrolls when the window does not fit the screen (the tabs of a window whose
    // buttons should stay in view); nullptr, the default, scrolls the whole window.
    virtual QWidget* scrolledPart() const { return nullptr; }

    // Runs once, after the window has been centred on its first show (the focus to set, say).
    virtual void firstShown() {}

    // Centres the window whenever the program shows it; not when the window system shows it
    // again (restored from a minimised state), so a window the player moved stays put. The
    // focus is drawn from the first show.
    void showEvent(QShowEvent* event) override;
    // Esc asks leaveRequested(); Enter presses the push button that has the focus, elsewhere the
    // default button, if the window has one.
    void keyPressEvent(QKeyEvent* event) override;
    // The close request asks leaveRequested(); the window closes only if that closed it.
    void closeEvent(QCloseEvent* event) override;

private:
    QSize fitTo(QSize wanted, QSize room);
    QSize scrollContent(QSize wanted, QSize room);

    Leaving leaving_;
    bool sized_ = false;
    bool shownOnce_ = false;
};

}  // namespace varnholt::ui
