import Fenniq.Payments

TabbedPage {
    title: "充值记录"
}
