import Fenniq.Payments

TabbedPage {
    title: "账单"
}
