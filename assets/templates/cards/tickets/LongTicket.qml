import QtQuick
import Corvanta

Ticket {
    paper: "Ticket_Face_Long"
}
