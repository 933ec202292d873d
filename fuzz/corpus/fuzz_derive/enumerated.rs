/// Reasons.
#[repr(u32)]
#[asn1(type = "INTEGER")]
pub enum CrlReason { Unspecified = 0, KeyCompromise = 0x1, CaCompromise = 2u32 }
