/// The class of a tag, the top two bits of its first identifier octet.
///
/// `Class::X as u8` is the class's index (0 to 3), the form in which the tagged wrappers of
/// [`crate::asn1`] take it as a const parameter.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash)]
#[repr(u8)]
pub enum Class {
    /// Types that ASN.1 itself defines.
    Universal = 0,
    /// Tags that one application assigns.
    Application = 1,
    /// Tags whose meaning depends on where they stand, such as fields of a SEQUENCE.
    ContextSpecific = 2,
    /// Tags that one organisation assigns.
    Private = 3,
}

impl Class {
    /// The class bits, in place within the first identifier octet.
    pub(crate) const fn bits(self) -> u8 {
        (self as u8) << 6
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
