struct S { #[asn1(type = "BIT STRING")] #[asn1(optional = "false")] bits: Bits }
// ---- expands to ----
#[automatically_derived]
impl<> ::quarn::ValueOrd for S<> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(&self.bits)?.quarn_cmp(&<::quarn::asn1::BitStringRef as ::core::convert::TryFrom<_>>::try_from(&other.bits)?)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
