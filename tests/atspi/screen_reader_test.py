#!/usr/bin/python3
"""What a screen reader hears from Ohmira.

The real program runs on an X display and a D-Bus session of its own with
Qt's AT-SPI bridge switched on; everything is read back from the
accessibility bus, as Orca reads it, and driven through the bus too (the
editable text of a field, the press action of a button or menu item) or by
synthesized keys and pointer moves where a user would use them.

usage: screen_reader_test.py PROGRAM [unittest arguments]
Set OHMIRA_ATSPI_SCREENSHOT to a file name to keep the screen as it was
when something did not appear in time.
"""

import datetime
import os
import re
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

PROGRAM = None
APP_NAME = "Ohmira"
# A busy machine may take long to start the program or show a window.
WAIT_S = 30

KEY_MENU = 0xFF67
KEY_UP = 0xFF52
KEY_DOWN = 0xFF54
KEY_TAB = 0xFF09
KEY_RIGHT = 0xFF53
KEY_RETURN = 0xFF0D
KEY_ESCAPE = 0xFF1B

LINK_HINT = "链接：按空格键或回车键打开"


def wait_for(what, probe, timeout=WAIT_S):
    """Polls probe() until it gives something true and returns that. An
    object that goes away while the probe reads it only means: not yet."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            if os.environ.get("OHMIRA_ATSPI_SCREENSHOT"):
                subprocess.run(["import", "-window", "root", os.environ["OHMIRA_ATSPI_SCREENSHOT"]])
            raise AssertionError("%s: not seen on the bus within %d s" % (what, timeout))
        time.sleep(0.2)


def descendants(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child)


def children(node):
    """The children still there: a window may close while they are read."""
    found = (node.get_child_at_index(i) for i in range(node.get_child_count()))
    return [child for child in found if child is not None]


def describe(node):
    return "[%s] %r (%r)" % (node.get_role_name(), node.get_name(), node.get_description())


def find(root, role=None, name=None, description=None):
    """The first node below root with the given role, name and description."""
    for node in descendants(root):
        if role is not None and node.get_role_name() != role:
            continue
        if name is not None and node.get_name() != name:
            continue
        if description is not None and node.get_description() != description:
            continue
        return node
    return None


def text_of(node):
    return node.get_text(0, -1)


def press(node, action="Press"):
    """Runs the action; a button's press is a short animated click, so it
    ends after the call returns: wait for its effect."""
    names = [node.get_action_name(i) for i in range(node.get_n_actions())]
    if action not in names:
        raise AssertionError("%s has no action %r, only %r" % (describe(node), action, names))
    node.do_action(names.index(action))


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)



class Session:
    """The program under test and a connection to its accessibility bus."""

    def __init__(self, program):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=env)
        self._bus = None
        try:
            self.app = wait_for("the program", self._find_app)
        except BaseException:
            self.process.kill()
            self.process.wait()
            raise

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError("the program ended early with %d" % self.process.returncode)
        desktop = Atspi.get_desktop(0)
        desktop.clear_cache()
        for app in children(desktop):
            if app is not None and app.get_name() == APP_NAME and app.get_process_id() == self.process.pid:
                return app
        return None

    def fresh(self):
        """The application with nothing remembered from earlier reads."""
        self.app.clear_cache()
        return self.app

    def window(self, role, name):
        """A top-level window of the program, waited for."""
        return wait_for(
            "window %s %r" % (role, name),
            lambda: next((w for w in children(self.fresh())
                          if w.get_role_name() == role and w.get_name() == name), None))

    def has_window(self, name):
        return any(w.get_name() == name for w in children(self.fresh()))

    def find(self, what, **criteria):
        return wait_for(what, lambda: (self.fresh(), find(self.app, **criteria))[1])

    def menu_item(self, name):
        return self.find("menu item %r" % name, role="menu item", name=name)

    def press_without_waiting(self, node, index=0):
        """Presses as Press does, but does not wait for the answer: an item
        that opens a modal dialog answers only once the dialog is closed."""
        message = Gio.DBusMessage.new_method_call(
            node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction")
        message.set_body(GLib.Variant("(i)", (index,)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self._accessibility_bus().send_message(message, Gio.DBusSendMessageFlags.NONE)
        self._accessibility_bus().flush_sync(None)

    def _accessibility_bus(self):
        if self._bus is None:
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            address = session.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
            self._bus = Gio.DBusConnection.new_for_address_sync(
                address,
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
        return self._bus

    def quit(self):
        """Ends the program through its own menu; it must end cleanly. It is
        killed if it does not, so that nothing outlives the test."""
        try:
            if self.process.poll() is None:
                self.press_without_waiting(self.menu_item("退出程序(X)"))
                self.process.wait(timeout=WAIT_S)
        except BaseException as error:
            self.process.kill()
            self.process.wait()
            raise AssertionError("the program did not end through its menu: %r" % error)
        finally:
            if self._bus is not None:
                self._bus.close_sync(None)
        return self.process.returncode


session = None


def setUpModule():
    global session
    session = Session(PROGRAM)


def tearDownModule():
    status = session.quit()
    if status != 0:
        raise AssertionError("the program ended with %d" % status)


class CalculatorTest(unittest.TestCase):
    """Fields, solve buttons and markers of the calculator windows."""

    WINDOWS = [
        ("电阻串联分压(U)", "电阻串联分压计算器",
         ["输入电压 Vin (V)", "输出电压 Vout (V)", "R1 阻值 (Ω)", "R2 阻值 (Ω)"]),
        ("电阻并联计算(K)", "电阻并联计算器",
         ["总电阻 R总 (Ω)", "R1 阻值 (Ω)", "R2 阻值 (Ω)"]),
        ("三端稳压计算(L)", "三端稳压计算器",
         ["输出电压 Vout (V)", "R1 阻值 (Ω)", "R2 阻值 (Ω)"]),
    ]

    def open_window(self, menu_item, caption):
        press(session.menu_item(menu_item))
        return session.find("document window %r" % caption, role="frame", name=caption)

    def open_series(self):
        return self.open_window("电阻串联分压(U)", "电阻串联分压计算器")

    def field(self, window, name):
        node = find(window, role="text", name=name)
        self.assertIsNotNone(node, "field %r" % name)
        return node

    def fill(self, window, values):
        for name, text in values.items():
            self.field(window, name).set_text_contents(text)

    def solve(self, window, quantity):
        press(find(window, role="push button", name="计算" + quantity))

    def markers(self, window):
        """What each marker shows (its name, without the trailing blank of
        a voltage), by what its description says it marks."""
        session.fresh()
        return {node.get_description(): node.get_name().strip()
                for node in descendants(window)
                if node.get_role_name() == "label" and node.get_description().startswith("电路图标注 ")}

    def test_fields_and_buttons_are_named(self):
        for menu_item, caption, quantities in self.WINDOWS:
            with self.subTest(window=caption):
                window = self.open_window(menu_item, caption)
                for quantity in quantities:
                    unit = re.search(r"\((.+)\)$", quantity).group(1)
                    field = self.field(window, quantity)
                    self.assertIn("单位 " + unit, field.get_description())
                    self.assertIn("EditableText", field.get_interfaces(), quantity)
                    button = find(window, role="push button", name="计算" + quantity)
                    self.assertIsNotNone(button, "solve button of " + quantity)
                    self.assertIn("单位 " + unit, button.get_description())
                self.assertIsNotNone(find(window, role="push button", name="重置"))

    def test_solution_is_read_back_from_field_and_markers(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "R1 阻值 (Ω)": "1000", "R2 阻值 (Ω)": "2000",
                           "输出电压 Vout (V)": ""})
        self.solve(window, "输出电压 Vout (V)")
        vout = self.field(window, "输出电压 Vout (V)")
        wait_for("Vout 8 in its field", lambda: text_of(vout) == "8")
        expected = {
            "电路图标注 输入电压 Vin (V)": "12 V",
            "电路图标注 输出电压 Vout (V)": "8 V",
            "电路图标注 R1 阻值 (Ω)": "1000 Ω",
            "电路图标注 R2 阻值 (Ω)": "2000 Ω",
        }
        try:
            wait_for("the markers' texts", lambda: self.markers(window) == expected, timeout=5)
        except AssertionError:
            self.assertEqual(self.markers(window), expected,
                             "\n".join(map(describe, descendants(window))))

        # A second solution renames the markers it changes.
        self.fill(window, {"R2 阻值 (Ω)": "1000"})
        self.solve(window, "输出电压 Vout (V)")
        wait_for("Vout 6 on its marker",
                 lambda: self.markers(window).get("电路图标注 输出电压 Vout (V)") == "6 V")
        self.assertEqual(text_of(vout), "6")

    def test_standard_value_tooltip_is_read(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "R1 阻值 (Ω)": "1000", "输出电压 Vout (V)": "5",
                           "R2 阻值 (Ω)": ""})
        self.solve(window, "R2 阻值 (Ω)")
        r2 = self.field(window, "R2 阻值 (Ω)")
        wait_for("R2 solved", lambda: text_of(r2) == "714.29")
        box = r2.get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(box.x + 10, box.y + box.height // 2, "abs")
        self.addCleanup(Atspi.generate_mouse_event, 1, 1, "abs")
        tip = wait_for("the tooltip of R2",
                       lambda: next((w for w in children(session.fresh())
                                     if w.get_role_name() == "tool tip"), None))
        lines = tip.get_name().split("\n")
        self.assertTrue(lines[0].startswith("E24: 680 Ω (−4.8%) → Vout 4.86 V"), lines)
        self.assertTrue(lines[1].startswith("E96: 698 Ω (−2.3%) → Vout 4.93 V"), lines)

    def test_pair_finder_is_a_dialog_with_a_readable_list(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "输出电压 Vout (V)": "5"})
        vout = self.field(window, "输出电压 Vout (V)")
        self.assertTrue(vout.grab_focus())
        wait_for("Vout focused", lambda: session.fresh() and
                 vout.get_state_set().contains(Atspi.StateType.FOCUSED))
        # The field's menu by its key; the finder is its last item.
        for keysym in (KEY_MENU, KEY_UP, KEY_RETURN):
            key(keysym)
            time.sleep(0.3)
        finder = wait_for("the pair finder",
                          lambda: next((w for w in children(session.fresh())
                                        if w.get_name() == "标准阻值组合"), None))
        self.addCleanup(self.close_pair_finder)
        self.assertEqual(finder.get_role_name(), "dialog", describe(finder))

        table = find(finder, role="table")
        self.assertIsNotNone(table)
        headers = [n.get_name() for n in descendants(table) if n.get_role_name() == "table column header"]
        self.assertEqual(headers, ["R1", "R2", "Vout", "误差", "公差范围", "功率"])
        cells = [n.get_name() for n in descendants(table) if n.get_role_name() == "table cell"]
        self.assertGreaterEqual(len(cells), 6)
        self.assertRegex(cells[0], r"^\d[\d.]* k?Ω$")
        self.assertRegex(cells[1], r"^\d[\d.]* k?Ω$")
        self.assertRegex(cells[2], r"^\d[\d.]* V$")
        self.assertRegex(cells[3], r"^[+−]\d+\.\d\d%$")
        self.assertRegex(cells[4], r"^\d[\d.]*–\d[\d.]* V$")
        self.assertRegex(cells[5], r"^\d+(\.\d+)? [µm]?W( ▲)?$")
        spins = [n for n in descendants(finder) if n.get_role_name() == "spin button"]
        self.assertEqual([bool(s.get_name()) for s in spins], [True, True],
                         "each end of the range has a name: %s" % [describe(s) for s in spins])
        self.assertEqual([text_of(s) for s in spins], ["1000 Ω", "1000000 Ω"])

        # Legs of two: a named check box, and rows that say how a leg is built.
        legs = find(finder, role="check box", name="每臂最多 2 个电阻")
        self.assertIsNotNone(legs, "\n".join(map(describe, descendants(finder))))
        self.assertFalse(legs.get_state_set().contains(Atspi.StateType.CHECKED))
        press(legs, "Toggle")
        leg = re.compile(r"^\d[\d.]*[kM]? [+∥] \d[\d.]*[kM]?$")
        wait_for("a leg of two in the list", lambda: session.fresh() and any(
            leg.match(n.get_name()) for n in descendants(table)
            if n.get_role_name() == "table cell"))

    def test_regulator_device_choice_reads_on_the_bus(self):
        window = self.open_window("三端稳压计算(L)", "三端稳压计算器")
        self.fill(window, {"输出电压 Vout (V)": "5"})
        vout = self.field(window, "输出电压 Vout (V)")
        self.assertTrue(vout.grab_focus())
        wait_for("Vout focused", lambda: session.fresh() and
                 vout.get_state_set().contains(Atspi.StateType.FOCUSED))
        for keysym in (KEY_MENU, KEY_UP, KEY_RETURN):
            key(keysym)
            time.sleep(0.3)
        finder = wait_for("the pair finder",
                          lambda: next((w for w in children(session.fresh())
                                        if w.get_name() == "标准阻值组合"), None))
        self.addCleanup(self.close_pair_finder)
        # The device box reads the device it holds, the calculator's own first.
        device = find(finder, role="combo box", name="计算器自带（1.25 V、50 µA）")
        self.assertIsNotNone(device, "\n".join(map(describe, descendants(finder))))
        table = find(finder, role="table")
        headers = [n.get_name() for n in descendants(table) if n.get_role_name() == "table column header"]
        self.assertEqual(headers[:6], ["R1", "R2", "Vout", "误差", "公差范围", "功率"])
        # The keyboard chooses the LM1117-ADJ: its note reads on the bus.
        # Tab goes from the minimum load's switch to the device box.
        switch = find(finder, role="check box", name="只列 R1 电流不低于 5 mA 的组合（稳压器的最小负载）")
        self.assertIsNotNone(switch)
        switch.grab_focus()
        wait_for("the switch focused", lambda: session.fresh() and
                 switch.get_state_set().contains(Atspi.StateType.FOCUSED))
        key(KEY_TAB)
        wait_for("the device box focused", lambda: session.fresh() and
                 device.get_state_set().contains(Atspi.StateType.FOCUSED))
        for _ in range(4):
            key(KEY_DOWN)
            time.sleep(0.2)
        wait_for("the device box reads LM1117-ADJ",
                 lambda: session.fresh() and device.get_name() == "LM1117-ADJ")
        wait_for("the device's note", lambda: session.fresh() and any(
            n.get_name().startswith("所选器件典型值为 1.25 V、60 µA")
            for n in descendants(finder) if n.get_role_name() == "label"))
        # The user's own device: its figures are named spin buttons.
        for _ in range(5):
            key(KEY_DOWN)
            time.sleep(0.2)
        wait_for("the own device's figures", lambda: session.fresh() and any(
            n.get_name() == "基准电压最小值 (V)"
            for n in descendants(finder) if n.get_role_name() == "spin button"))

    def close_pair_finder(self):
        key(KEY_ESCAPE)
        wait_for("the pair finder closed", lambda: not session.has_window("标准阻值组合"))

    def test_parts_view_reads_its_pictures_and_lines(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "R1 阻值 (Ω)": "1000", "R2 阻值 (Ω)": "2000",
                           "输出电压 Vout (V)": ""})
        r1 = self.field(window, "R1 阻值 (Ω)")
        view = self.open_parts_view(r1)
        self.assertEqual(view.get_role_name(), "dialog", describe(view))
        pictures = [n.get_name() for n in descendants(view) if n.get_role_name() == "image"]
        self.assertEqual(pictures, ["R1 1 kΩ 色环 棕 黑 红 金", "R2 2 kΩ 色环 红 黑 红 金"])
        labels = [n.get_name() for n in descendants(view) if n.get_role_name() == "label"]
        self.assertIn("色环 棕 黑 红 金    SMD 102", labels)
        self.assertTrue(any(l.startswith("Vout：最小 7.73 V") for l in labels), labels)

        # It follows the field, and says so on the bus.
        r1.set_text_contents("4700")
        wait_for("the new R1 picture",
                 lambda: session.fresh() and "R1 4.7 kΩ 色环 黄 紫 红 金" in
                 [n.get_name() for n in descendants(view) if n.get_role_name() == "image"])

    def test_parts_view_names_its_inputs_plainly(self):
        window = self.open_window("电阻并联计算(K)", "电阻并联计算器")
        self.fill(window, {"R1 阻值 (Ω)": "1000", "R2 阻值 (Ω)": "1000"})
        view = self.open_parts_view(self.field(window, "R1 阻值 (Ω)"))
        # Names without a mnemonic marker or a colon, with the unit where there is one.
        texts = [n.get_name() for n in descendants(view) if n.get_role_name() == "text"]
        self.assertIn("并联两端电压 (V)", texts)

    def test_parts_view_reads_the_divider_under_its_load(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "R1 阻值 (Ω)": "10000", "R2 阻值 (Ω)": "10000",
                           "输出电压 Vout (V)": ""})
        view = self.open_parts_view(self.field(window, "R1 阻值 (Ω)"))
        load = find(view, role="text", name="负载 R_L (Ω)")
        self.assertIsNotNone(load, "\n".join(map(describe, descendants(view))))
        self.assertIn("EditableText", load.get_interfaces())
        load.set_text_contents("10k")

        def labels():
            session.fresh()
            return [n.get_name() for n in descendants(view) if n.get_role_name() == "label"]
        # 12 V into 10k over 10k ∥ 10k: 4 V, from a source of 5 kΩ.
        wait_for("the loaded Vout", lambda: any(
            l.startswith("带负载 Vout：最小 3.80 V") and "典型 4.00 V" in l for l in labels()))
        self.assertTrue(any("输出源电阻 R1∥R2（不含负载）" in l and "典型 5 kΩ" in l
                            for l in labels()), labels())
        load.set_text_contents("10 kx")
        wait_for("why the load gives nothing",
                 lambda: "负载 R_L 不是有效阻值（如 4k7、10 kΩ）" in labels())

    def test_pair_finder_reads_the_load_and_its_bound(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "输出电压 Vout (V)": "4"})
        vout = self.field(window, "输出电压 Vout (V)")
        self.assertTrue(vout.grab_focus())
        wait_for("Vout focused", lambda: session.fresh() and
                 vout.get_state_set().contains(Atspi.StateType.FOCUSED))
        for keysym in (KEY_MENU, KEY_UP, KEY_RETURN):
            key(keysym)
            time.sleep(0.3)
        finder = wait_for("the pair finder",
                          lambda: next((w for w in children(session.fresh())
                                        if w.get_name() == "标准阻值组合"), None))
        self.addCleanup(self.close_pair_finder)
        load = find(finder, role="text", name="负载 R_L (Ω)")
        bound = find(finder, role="text", name="R1∥R2 上限 (Ω)")
        self.assertIsNotNone(load, "\n".join(map(describe, descendants(finder))))
        self.assertIsNotNone(bound)
        load.set_text_contents("10k")
        table = find(finder, role="table")

        def headers():
            session.fresh()
            return [n.get_name() for n in descendants(table)
                    if n.get_role_name() == "table column header"]
        wait_for("the loaded columns",
                 lambda: headers() == ["R1", "R2", "带负载 Vout", "误差", "带负载公差范围", "带负载功率"])
        bound.set_text_contents("5")
        goal = lambda: next((n.get_name() for n in descendants(finder)
                             if n.get_role_name() == "label" and n.get_name().startswith("目标：")), "")
        wait_for("why no pair meets the bound", lambda: session.fresh() and goal().endswith(
            "此 R1+R2 范围内没有 R1∥R2 不超过 5 Ω 的组合，请放宽上限或范围"))

    def test_network_finder_is_a_dialog_with_a_readable_list(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "R1 阻值 (Ω)": "714.29", "R2 阻值 (Ω)": "1000",
                           "输出电压 Vout (V)": ""})
        r1 = self.field(window, "R1 阻值 (Ω)")
        self.assertTrue(r1.grab_focus())
        wait_for("R1 focused", lambda: session.fresh() and
                 r1.get_state_set().contains(Atspi.StateType.FOCUSED))
        # The field's menu by its key; the network finder is a resistor's
        # last item but one.
        for keysym in (KEY_MENU, KEY_UP, KEY_UP, KEY_RETURN):
            key(keysym)
            time.sleep(0.3)
        finder = wait_for("the network finder",
                          lambda: next((w for w in children(session.fresh())
                                        if w.get_name() == "电阻组合凑值"), None))
        self.addCleanup(self.close_window_named, "电阻组合凑值")
        self.assertEqual(finder.get_role_name(), "dialog", describe(finder))
        table = wait_for("the list of networks", lambda: session.fresh() and next(
            (n for n in descendants(finder) if n.get_role_name() == "table"
             and n.get_name() == "电阻组合"
             and any(c.get_role_name() == "table cell" for c in descendants(n))), None))
        headers = [n.get_name() for n in descendants(table) if n.get_role_name() == "table column header"]
        self.assertEqual(headers, ["组合", "阻值", "误差", "电阻数", "电路结果"])
        cells = [n.get_name() for n in descendants(table) if n.get_role_name() == "table cell"]
        self.assertEqual(cells[:2], ["750 ∥ 15k", "714.3 Ω"])
        self.assertRegex(cells[2], r"^[+−][\d.E-]+%$")
        self.assertEqual(cells[3], "2")
        self.assertRegex(cells[4], r"^Vout \d[\d.]* V$")
        combos = [n for n in descendants(finder) if n.get_role_name() == "combo box"]
        self.assertEqual(len(combos), 2)

        # Its "库存…" button opens the drawer, a dialog too.
        press(find(finder, role="push button", name="库存(K)…"))
        drawer = wait_for("the drawer",
                          lambda: next((w for w in children(session.fresh())
                                        if w.get_name() == "我的库存"), None))
        self.addCleanup(self.close_window_named, "我的库存")
        self.assertEqual(drawer.get_role_name(), "dialog", describe(drawer))
        texts = [n for n in descendants(drawer) if n.get_role_name() == "text"]
        self.assertEqual([n.get_name() for n in texts], ["库存阻值"])

        # What it read, and each line it could not, in a line of its own.
        texts[0].set_text_contents("470\n1N4148\n4k7")
        self.addCleanup(texts[0].set_text_contents, "")
        summary = wait_for("the drawer's summary", lambda: session.fresh() and next(
            (n for n in descendants(drawer) if n.get_role_name() == "label"
             and n.get_name().startswith("读入 2 个阻值")), None))
        self.assertEqual(summary.get_name(),
                         "读入 2 个阻值（470 Ω 至 4.7 kΩ）；1 处未读入：第 2 行“1N4148”不是阻值写法")

    def test_marking_reader_reads_its_swatches_and_lines(self):
        window = self.open_series()
        self.fill(window, {"输入电压 Vin (V)": "12", "R1 阻值 (Ω)": "", "R2 阻值 (Ω)": "1000",
                           "输出电压 Vout (V)": ""})
        r1 = self.field(window, "R1 阻值 (Ω)")
        self.assertTrue(r1.grab_focus())
        wait_for("R1 focused", lambda: session.fresh() and
                 r1.get_state_set().contains(Atspi.StateType.FOCUSED))
        # The field's menu by its key; the marking reader stands above the
        # network finder and the parts view.
        for keysym in (KEY_MENU, KEY_UP, KEY_UP, KEY_UP, KEY_RETURN):
            key(keysym)
            time.sleep(0.3)
        reader = wait_for("the marking reader",
                          lambda: next((w for w in children(session.fresh())
                                        if w.get_name() == "识别元件标记"), None))
        self.addCleanup(self.close_window_named, "识别元件标记")
        self.assertEqual(reader.get_role_name(), "dialog", describe(reader))
        # Each row of swatches is a list named by its band; each swatch is
        # read by its colour's name, and says what it means there.
        first = wait_for("the first band's swatches", lambda: session.fresh() and next(
            (n for n in descendants(reader) if n.get_role_name() == "list"
             and n.get_name() == "第1环 数字"), None))
        swatches = [n for n in descendants(first) if n.get_role_name() == "list item"]
        self.assertEqual([n.get_name() for n in swatches],
                         ["棕", "红", "橙", "黄", "绿", "蓝", "紫", "灰", "白"])
        self.assertEqual(swatches[3].get_description(), "数字 4")
        lists = [n.get_name() for n in descendants(reader) if n.get_role_name() == "list"
                 and n.get_state_set().contains(Atspi.StateType.SHOWING) and n.get_name()]
        self.assertEqual(lists, ["第1环 数字", "第2环 数字", "第3环 倍率", "第4环 公差"])
        labels = [n.get_name() for n in descendants(reader) if n.get_role_name() == "label"]
        self.assertIn("阻值：1 kΩ（色环）", labels)
        self.assertIn("代入 R1：Vout 6 V，公差范围内 5.85–6.15 V", labels)
        pictures = [n.get_name() for n in descendants(reader) if n.get_role_name() == "image"]
        self.assertEqual(pictures, ["所选色环 棕 黑 红 金"])

        # The arrows pick; the lines follow, on the bus.
        wait_for("the first band focused", lambda: session.fresh() and
                 first.get_state_set().contains(Atspi.StateType.FOCUSED))
        for _ in range(3):
            key(KEY_RIGHT)
            time.sleep(0.1)
        wait_for("4 kΩ read", lambda: session.fresh() and "阻值：4 kΩ（色环）" in
                 [n.get_name() for n in descendants(reader) if n.get_role_name() == "label"])

        # A printed code in the box: its value and its series.
        code = find(reader, role="text", name="印字代码或色环颜色")
        self.assertIsNotNone(code)
        code.set_text_contents("4K7")
        wait_for("the code read", lambda: session.fresh() and "阻值：4.7 kΩ（RKM 代码）" in
                 [n.get_name() for n in descendants(reader) if n.get_role_name() == "label"])
        labels = [n.get_name() for n in descendants(reader) if n.get_role_name() == "label"]
        self.assertIn("系列：E24", labels)
        fill = find(reader, role="push button", name="填入(F)")
        self.assertIsNotNone(fill)
        press(fill)
        wait_for("R1 filled", lambda: session.fresh() and text_of(r1) == "4700")

    def close_window_named(self, name):
        """Escape sent to the window itself, once it has the keyboard: in a
        calculator's field it would be a refused key. A tool window closed
        gives the keyboard back to the one used before it."""
        window = next((w for w in children(session.fresh()) if w.get_name() == name), None)
        if window is not None:
            wait_for("%s active" % name, lambda: session.fresh() and
                     window.get_state_set().contains(Atspi.StateType.ACTIVE))
        key(KEY_ESCAPE)
        wait_for("%s closed" % name, lambda: not session.has_window(name))

    def open_parts_view(self, resistor):
        """Opens the parts view from a resistor field's menu by its key: it is
        the menu's last item there."""
        self.assertTrue(resistor.grab_focus())
        wait_for("the field focused", lambda: session.fresh() and
                 resistor.get_state_set().contains(Atspi.StateType.FOCUSED))
        for keysym in (KEY_MENU, KEY_UP, KEY_RETURN):
            key(keysym)
            time.sleep(0.3)
        view = wait_for("the parts view",
                        lambda: next((w for w in children(session.fresh())
                                      if w.get_name() == "元件与公差"), None))
        self.addCleanup(self.close_parts_view)
        return view

    def close_parts_view(self):
        # Escape in a calculator's field would be a refused key: send it to the view.
        view = next((w for w in children(session.fresh()) if w.get_name() == "元件与公差"), None)
        if view is not None:
            series = find(view, role="combo box")
            series.grab_focus()
            wait_for("the view focused", lambda: session.fresh() and
                     series.get_state_set().contains(Atspi.StateType.FOCUSED))
        key(KEY_ESCAPE)
        wait_for("the parts view closed", lambda: not session.has_window("元件与公差"))


class StatusBarTest(unittest.TestCase):
    """The three panels read what they show; the clock reads the time."""

    CLOCK = re.compile(r"^(\d{4})年(\d{2})月(\d{2}) (\S+) (\d{2})\D(\d{2})\D(\d{2})$")

    def panels(self):
        bar = session.find("the status bar", role="status bar")
        return [(p.get_name(), p.get_description()) for p in children(bar)]

    def clock(self):
        panels = self.panels()
        return panels[1][0] if len(panels) == 3 else ""

    def clock_reads_now(self, text):
        match = self.CLOCK.match(text)
        if not match:
            return False
        year, month, day, _, hour, minute, second = match.groups()
        now = datetime.datetime.now()
        # The designator is the locale's: try both halves of the day.
        for half in (0, 12):
            shown = datetime.datetime(int(year), int(month), int(day),
                                      int(hour) % 12 + half, int(minute), int(second))
            if abs((shown - now).total_seconds()) < 120:
                return True
        return False

    def test_panels_read_what_they_show(self):
        wait_for("the clock's first tick", self.clock)
        (name0, about0), (clock, about1), (name2, about2) = self.panels()
        self.assertEqual(name0, "Ohmira")
        self.assertIn("程序名称", about0)
        self.assertTrue(self.clock_reads_now(clock), "clock reads %r" % clock)
        self.assertIn("日期和时间", about1)
        self.assertTrue(name2.startswith("程序技术支持 QQ:"), name2)
        self.assertIn("技术支持", about2)

    def test_clock_name_follows_the_time(self):
        first = wait_for("the clock", self.clock)
        wait_for("the clock's next second", lambda: self.clock() not in ("", first))
        self.assertTrue(self.clock_reads_now(self.clock()), "clock reads %r" % self.clock())


class AboutTest(unittest.TestCase):
    """The About dialog's labels, and its links with their tooltips."""

    def setUp(self):
        session.press_without_waiting(session.menu_item("关于我们(A)"))
        self.dialog = session.window("dialog", "关于我们")

    def tearDown(self):
        press(find(self.dialog, role="push button", name="确定(C)"))
        wait_for("the About dialog closed", lambda: not session.has_window("关于我们"))

    def test_labels_and_links(self):
        # name start, description: a link's tooltip comes first, then the key hint.
        expected = [
            ("E-Mail:", "发送电子邮件给我们。 " + LINK_HINT),
            ("Website:", "技术支持网站。 " + LINK_HINT),
            ("欧 米 拉", LINK_HINT),
            ("QQ:", LINK_HINT),
            ("QQ：", LINK_HINT),
            ("技术支持：", ""),
            ("Mobile: ", ""),
            ("TEL : ", ""),
            ("Tel：", ""),
        ]
        labels = [(n.get_name(), n.get_description())
                  for n in children(self.dialog) if n.get_role_name() == "label"]
        for start, description in expected:
            with self.subTest(label=start):
                found = [l for l in labels if l[0].startswith(start)]
                self.assertEqual(len(found), 1, labels)
                self.assertEqual(found[0][1], description)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__.split("\n\n")[-1].strip())
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
