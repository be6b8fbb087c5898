import QtQuick 2.15

// A setting control: a read-out that a touch changes, behind the lock of its
// security level. The lock covers the whole control, above every part of
// its layout, while the granted level is below `securelevel`.
//
// A new control is two documents: its layout, a Form with this type as root
// (items and aliases only), and the document over the Form, which binds the
// layout, names in `watching` the values it shows and handles its touches.
// The title, the level, the lock and the registration of the values come
// from here.
SettingReadout {
    id: root

    property int securelevel: 99
    // A touch on the lock asks for the personal PIN instead of a level's.
    property bool onlyPersonalPin: false
    property alias lock: lock

    SecurityLock {
        id: lock
    }
}
