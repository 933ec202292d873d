/// The rules by which a reader takes its input (X.690).
///
/// DER gives every value exactly one encoding. BER, which DER restricts, lets a sender choose:
/// indefinite lengths closed by end-of-contents octets, lengths in more octets than needed, strings
/// sent in segments, a BOOLEAN true as any non-zero octet, SET OF elements in any order, DEFAULT
/// values written out, padding bits that are not zero, and times without seconds or in another
/// zone. What BER forbids too (a padded INTEGER, an indefinite length on a primitive value, ...)
/// stays an error under both.
///
/// Whatever the rules of the input, a decoded value holds no trace of them: it encodes to DER.
#[derive(Clone, Copy, Debug, Default, PartialEq, Eq, Hash)]
pub enum EncodingRules {
    /// The Distinguished Encoding Rules: every freedom of BER is an error.
    #[default]
    Der,
    /// The Basic Encoding Rules: every encoding that X.690 allows.
    Ber,
}
