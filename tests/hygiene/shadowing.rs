//! The derives next to user items named like what the output uses.
//!
//! The user's items take the names of the standard and runtime items that the output names, and
//! the fields and a type parameter those of the output's own locals. Paths to the standard library
//! and the runtime are written absolute here, as the names below hide the usual ones.

use ::quarn::asn1::ObjectIdentifier;
use ::quarn_derive::{Choice, Enumerated, Sequence, ValueOrd};

/// A user type named like the standard `Option`.
#[derive(Debug)]
pub struct Option<T>(pub T);
/// Unit structs named like the standard variants.
#[derive(Debug)]
pub struct Some;
/// See [`Some`].
#[derive(Debug)]
pub struct None;
/// See [`Some`].
#[derive(Debug)]
pub struct Ok;
/// See [`Some`].
#[derive(Debug)]
pub struct Err;
/// A user trait named like the standard conversion.
pub trait TryFrom {}
/// A user trait named like the standard conversion.
pub trait TryInto {}
/// A user module named like the runtime.
pub mod quarn {}

const fn default_value() -> u8 {
    7
}

/// Fields named like the decoder's locals, and a type parameter named like its reader.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Locals<'a, R>
where
    R: ::quarn::Decode<'a> + ::quarn::Encode,
{
    /// Named like the reader, and followed by another field.
    pub reader: u8,
    /// Named like the decoder's header.
    pub header: u8,
    /// Named like the encoder's writer, of the type parameter `R`.
    pub writer: R,
    /// Named like the closures' parameter.
    #[asn1(context_specific = "0", optional = "true")]
    pub field: ::std::option::Option<u8>,
    /// Named like the default's local.
    #[asn1(context_specific = "1", default = "default_value")]
    pub default_value: u8,
    /// Converted through `type`, optionally.
    #[asn1(type = "UTF8String", optional = "true")]
    pub acc: ::std::option::Option<&'a str>,
    /// Converted through `type`.
    #[asn1(type = "OCTET STRING")]
    pub len: &'a [u8],
}

/// Variants named like the standard ones.
#[derive(Choice, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub enum Outcome<'a> {
    /// `[0] IMPLICIT`
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    Ok(u8),
    /// A converted text.
    #[asn1(type = "UTF8String")]
    Err(&'a str),
    /// The inner type's own tag.
    Some(bool),
}

/// Variants named like the standard ones, with the conversion from the integer.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u16)]
pub enum Reply {
    /// ok
    Ok = 0,
    /// err
    Err = 1,
    /// none
    None = 2,
}

/// Fields named like the comparison's locals.
#[derive(Sequence, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub struct Compared<'a> {
    /// Named like the other value.
    pub other: u8,
    /// Named like an inner value.
    pub this: ObjectIdentifier,
    /// Converted through `type`.
    #[asn1(type = "UTF8String")]
    pub variant: &'a str,
}

#[cfg(test)]
mod tests {
    use ::quarn::{Encode, ValueOrd};
    use ::std::cmp::Ordering;

    use super::super::forms::round_trip;
    use super::{Compared, Locals, Outcome, Reply};

    #[test]
    fn all_four_derives_round_trip() {
        let locals = Locals {
            reader: 1,
            header: 2,
            writer: 3u8,
            field: ::std::option::Option::Some(4),
            default_value: 7,
            acc: ::std::option::Option::Some("a"),
            len: &[5],
        };
        let der = [
            0x30, 0x14, 0x02, 0x01, 0x01, 0x02, 0x01, 0x02, 0x02, 0x01, 0x03, 0xa0, 0x03, 0x02,
            0x01, 0x04, 0x0c, 0x01, b'a', 0x04, 0x01, 0x05,
        ];
        round_trip(&locals, &der);
        let cases: [(Outcome<'_>, &[u8]); 3] = [
            (Outcome::Ok(9), &[0x80, 0x01, 0x09]),
            (Outcome::Err("e"), &[0x0c, 0x01, b'e']),
            (Outcome::Some(true), &[0x01, 0x01, 0xff]),
        ];
        for case in &cases {
            round_trip(&case.0, case.1);
        }
        assert_eq!(cases[0].0.value_cmp(&cases[1].0).unwrap(), Ordering::Less);
        round_trip(&Reply::None, &[0x0a, 0x01, 0x02]);
        assert_eq!(
            <Reply as ::std::convert::TryFrom<u16>>::try_from(1).unwrap(),
            Reply::Err
        );
        let compared = Compared {
            other: 1,
            this: "1.2".parse().unwrap(),
            variant: "v",
        };
        let bigger = Compared {
            other: 2,
            ..compared.clone()
        };
        round_trip(&compared, &compared.to_der().unwrap());
        assert_eq!(compared.value_cmp(&bigger).unwrap(), Ordering::Less);
    }
}
