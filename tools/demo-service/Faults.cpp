/*
 * Keeps an ordered list of rules and a table of answers that are still waiting. strike() picks the
 * first rule that matches and, for a held or late answer, enters a ticket; wait() blocks until
 * that ticket is gone, the delay is over or the service shuts down. Because the ticket is entered
 * before wait() starts, a release in between is not lost. One mutex guards all of it.
 */
#include "demo-service/Faults.h"

namespace fenniq::demo {

void Faults::once(const QString &pattern, Fault fault)
{
    const std::lock_guard lock(m_mutex);
    // One-time rules form the front of the list, so this place is behind the earlier one-time
    // rules. For always() it is ahead of the older lasting ones.
    const auto firstLasting = std::ranges::find(m_rules, false, &Rule::once);
    m_rules.insert(firstLasting, {pattern, std::move(fault), true});
}

void Faults::always(const QString &pattern, Fault fault)
{
    const std::lock_guard lock(m_mutex);
    const auto firstLasting = std::ranges::find(m_rules, false, &Rule::once);
    m_rules.insert(firstLasting, {pattern, std::move(fault), false});
}

void Faults::release(const QString &pattern)
{
    const std::lock_guard lock(m_mutex);
    m_rules.removeIf([&](const Rule &rule) { return rule.fault.held && matches(pattern, rule.pattern); });
    m_waiting.removeIf([&](decltype(m_waiting)::iterator waiting) { return matches(pattern, *waiting); });
    m_released.notify_all();
}

void Faults::clear(const QString &pattern)
{
    // release() locks m_mutex itself, and one thread must not lock a std::mutex twice, so this
    // comes before the lock.
    release(pattern);
    const std::lock_guard lock(m_mutex);
    m_rules.removeIf([&](const Rule &rule) { return matches(pattern, rule.pattern); });
}

Faults::Strike Faults::strike(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    const auto rule = std::ranges::find_if(m_rules, [&](const Rule &r) { return matches(r.pattern, path); });
    if (rule == m_rules.end())
        return {};
    const Strike strike{rule->fault, ++m_lastTicket};
    if (rule->once)
        m_rules.erase(rule);
    if (strike.fault.held || strike.fault.lateBy.count() > 0)
        m_waiting.insert(strike.ticket, path);
    return strike;
}

void Faults::wait(const Strike &strike)
{
    std::unique_lock lock(m_mutex);
    const auto released = [&] { return m_shutDown || !m_waiting.contains(strike.ticket); };
    if (strike.fault.held)
        m_released.wait(lock, released);
    else
        m_released.wait_for(lock, strike.fault.lateBy, released);
    m_waiting.remove(strike.ticket);
}

bool Faults::pause(std::chrono::milliseconds time)
{
    std::unique_lock lock(m_mutex);
    // wait_for() returns the predicate, so a pause that ran its full time gives true. A release()
    // also wakes it, but the predicate sends it back to sleep.
    return !m_released.wait_for(lock, time, [&] { return m_shutDown; });
}

void Faults::shutDown()
{
    const std::lock_guard lock(m_mutex);
    m_shutDown = true;
    m_released.notify_all();
}

} // namespace fenniq::demo
