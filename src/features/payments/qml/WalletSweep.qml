import Fenniq.Ui

// The gradient of the cards that stand for a balance.
Sweep {
    from: "#7B3FE4"
    to: "#4553E0"
}
