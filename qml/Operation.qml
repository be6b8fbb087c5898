import QtQuick 2.15

// Placeholder until the real document lands.
Item {
    id: root
}
