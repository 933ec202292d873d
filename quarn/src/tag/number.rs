use core::fmt;

/// The number of a tag, within its class. Numbers up to 30 fit the identifier's first octet; higher
/// ones, up to `u32::MAX`, take the high-tag-number form.
///
/// Every `u32` is a tag number, so the number is a public field: `TagNumber(31)` also serves as a
/// pattern, where a call of [`TagNumber::new`] cannot stand.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct TagNumber(pub u32);

impl TagNumber {
    /// Tag number 0.
    pub const N0: Self = Self(0);
    /// Tag number 1.
    pub const N1: Self = Self(1);
    /// Tag number 2.
    pub const N2: Self = Self(2);
    /// Tag number 3.
    pub const N3: Self = Self(3);
    /// Tag number 4.
    pub const N4: Self = Self(4);
    /// Tag number 5.
    pub const N5: Self = Self(5);
    /// Tag number 6.
    pub const N6: Self = Self(6);
    /// Tag number 7.
    pub const N7: Self = Self(7);
    /// Tag number 8.
    pub const N8: Self = Self(8);
    /// Tag number 9.
    pub const N9: Self = Self(9);
    /// Tag number 10.
    pub const N10: Self = Self(10);
    /// Tag number 11.
    pub const N11: Self = Self(11);
    /// Tag number 12.
    pub const N12: Self = Self(12);
    /// Tag number 13.
    pub const N13: Self = Self(13);
    /// Tag number 14.
    pub const N14: Self = Self(14);
    /// Tag number 15.
    pub const N15: Self = Self(15);
    /// Tag number 16.
    pub const N16: Self = Self(16);
    /// Tag number 17.
    pub const N17: Self = Self(17);
    /// Tag number 18.
    pub const N18: Self = Self(18);
    /// Tag number 19.
    pub const N19: Self = Self(19);
    /// Tag number 20.
    pub const N20: Self = Self(20);
    /// Tag number 21.
    pub const N21: Self = Self(21);
    /// Tag number 22.
    pub const N22: Self = Self(22);
    /// Tag number 23.
    pub const N23: Self = Self(23);
    /// Tag number 24.
    pub const N24: Self = Self(24);
    /// Tag number 25.
    pub const N25: Self = Self(25);
    /// Tag number 26.
    pub const N26: Self = Self(26);
    /// Tag number 27.
    pub const N27: Self = Self(27);
    /// Tag number 28.
    pub const N28: Self = Self(28);
    /// Tag number 29.
    pub const N29: Self = Self(29);
    /// Tag number 30.
    pub const N30: Self = Self(30);

    /// Tag number `number`.
    pub const fn new(number: u32) -> Self {
        Self(number)
    }

    /// The number.
    pub const fn value(self) -> u32 {
        self.0
    }
}

impl fmt::Display for TagNumber {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        self.0.fmt(f)
    }
}
