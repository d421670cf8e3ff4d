import Fenniq.Ui

// The gradient of the cards that stand for a balance.
Sweep {
    from: Theme.gradientStart
    to: Theme.gradientEnd
}
