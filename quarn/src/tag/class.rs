/// The class of a tag, the top two bits of its first identifier octet.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub enum Class {
    /// Types that ASN.1 itself defines.
    Universal,
    /// Tags that one application assigns.
    Application,
    /// Tags whose meaning depends on where they stand, such as fields of a SEQUENCE.
    ContextSpecific,
    /// Tags that one organisation assigns.
    Private,
}

impl Class {
    /// The class bits, in place within the first identifier octet.
    pub(crate) const fn bits(self) -> u8 {
        match self {
            Self::Universal => 0x00,
            Self::Application => 0x40,
            Self::ContextSpecific => 0x80,
            Self::Private => 0xc0,
        }
    }

    pub(crate) const fn from_bits(octet: u8) -> Self {
        match octet >> 6 {
            0 => Self::Universal,
            1 => Self::Application,
            2 => Self::ContextSpecific,
            _ => Self::Private,
        }
    }
}
