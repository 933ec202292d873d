//! Types with all four derives in a crate that has `core` and `alloc` only, as firmware has: the
//! derives' output must name nothing from `std`, and the runtime must build without it.

#![no_std]

extern crate alloc;

use alloc::string::String;
use alloc::vec::Vec;

use quarn::asn1::{Any, GeneralizedTime, ObjectIdentifier, SetOf};
use quarn_derive::{Choice, Enumerated, Sequence, ValueOrd};

/// `AlgorithmIdentifier ::= SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }`
#[derive(Clone, Debug, PartialEq, Eq, Sequence, ValueOrd)]
pub struct AlgorithmIdentifier<'a> {
    pub algorithm: ObjectIdentifier,
    pub parameters: Option<Any<'a>>,
}

/// A CHOICE between a converted string, a tagged number and a plain fixed-tag type.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
pub enum Label {
    #[asn1(type = "UTF8String")]
    Name(String),
    #[asn1(context_specific = "0", constructed = "true")]
    Number(u32),
    Flag(bool),
}

/// `Condition ::= CHOICE { label Label, not [3] Condition }`: a CHOICE that holds itself, through
/// the box of `alloc`.
#[derive(Clone, Debug, PartialEq, Eq, Choice, ValueOrd)]
pub enum Condition {
    Label(Label),
    #[asn1(context_specific = "3")]
    Not(alloc::boxed::Box<Condition>),
}

#[derive(Clone, Copy, Debug, PartialEq, Eq, Enumerated)]
#[repr(u32)]
pub enum Status {
    Good = 0,
    Revoked = 1,
    Unknown = 2,
}

fn default_version() -> u8 {
    1
}

/// A SEQUENCE whose fields take every path that allocates or converts: owned text and bytes, a
/// SEQUENCE OF, a SET OF, and the tagged, optional and default forms.
#[derive(Clone, Debug, PartialEq, Eq, Sequence)]
pub struct Record<'a> {
    #[asn1(default = "default_version")]
    pub version: u8,
    pub algorithm: AlgorithmIdentifier<'a>,
    pub label: Label,
    pub status: Status,
    #[asn1(type = "OCTET STRING", optional = "true")]
    pub data: Option<Vec<u8>>,
    #[asn1(context_specific = "1", type = "IA5String", optional = "true")]
    pub host: Option<String>,
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
    pub counts: Vec<u16>,
    pub keys: SetOf<u8>,
    pub at: GeneralizedTime,
}
